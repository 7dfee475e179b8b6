/*
 * Shows one lot of a material and sells it at a press. ContentInit works out the lot size and
 * price and keeps them, so PressMyButton charges what the row displays. It must therefore run
 * before a press can count.
 */
#include "menus/crystal/KakinSozaiContent.h"

#include "base/text/NumberFormat.h"
#include "menus/crystal/CrystalCounter.h"
#include "menus/crystal/KakinSozaiPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "model/shop/CrystalShopRules.h"
#include "shell/Shell.h"

namespace vask {

void KakinSozaiContent::ContentInit() {
    const SozaiData& sozaiData = ResourcesMaster::Get().sozaiTable.All.at(sozaiNum);
    const bool isOffered = IsOfferedForCrystals(sozaiData);
    // KakinSozaiPanel reads this visibility afterwards to decide on its sold-out note.
    object().SetActive(isOffered);
    if (!isOffered) return;

    currentAmount = CrystalLotPieces(amount, valueRate);
    currentValue = CrystalPrice(sozaiData, valueRate);
    // A lot of 1 shows only the name, while a lot of 10 adds " x 10".
    sozaiNameText->SetText(sozaiData.sozaiName() + (currentAmount > 1 ? " x " + std::to_string(currentAmount) : ""));
    valueText->SetText("x " + FormatNumber(currentValue, "N0"));
    sozaiImage->SetSprite(sozaiData.SozaiSprite());
    disc->SetText(sozaiData.sozaiDisc());
    CheckBuyEnable();
}

void KakinSozaiContent::CheckBuyEnable() {
    haveAmountText->SetText(HeldText(CurrentSlot().sozaiDataList[sozaiNum].haveAmount));
}

void KakinSozaiContent::PressMyButton() {
    if (!AnnounceSale(BuyMaterialForCrystals(sozaiNum, currentAmount, currentValue))) return;
    SaveData::Save();
    // Two panels can show the same material, so whichever is open gets its held amounts refreshed.
    for (const Ref<KakinSozaiPanel>& shop : {Hub().kakinSozaiPanel, Hub().kakinSozaiPanel2}) {
        if (shop->isOpen()) shop->UpdateContents();
    }
}

}  // namespace vask
