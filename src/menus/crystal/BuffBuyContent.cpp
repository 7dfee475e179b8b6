/*
 * Shows one item with its price and held amount, and sells it at a press. ContentInit fills the
 * fixed parts and leaves the changing ones to CheckBuyEnable, which the owning BuffShopPanel calls
 * again after a sale.
 */
#include "menus/crystal/BuffBuyContent.h"

#include "menus/crystal/BuffShopPanel.h"
#include "menus/crystal/CrystalCounter.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void BuffBuyContent::ContentInit() {
    const UseItemData& item = itemData();
    itemNameText->SetText(item.itemName());
    valueText->SetText("x " + std::to_string(item.KakinValue));
    itemImage->SetSprite(item.ItemSprite());
    disc->SetText(item.itemDisc());
    CheckBuyEnable();
}

// Without a limitText the button is left as it is. With one, 2 purchases left keep the button on,
// and 0 shows the sold-out text and turns it off.
void BuffBuyContent::CheckBuyEnable() {
    if (limitText) {
        const int left = LifetimePurchasesLeft(itemNum);
        limitText->SetText(left > 0 ? LocalizationManager::GetKakin("limit", left)
                                    : LocalizationManager::GetKakin("soldOut"));
        myButton->SetInteractable(left > 0);
    }
    haveAmountText->SetText(HeldText(CurrentSlot().useItemDataList[itemNum].haveAmount));
}

void BuffBuyContent::PressMyButton() {
    // A refused sale has been announced by now, so there is nothing to save or redraw.
    if (!AnnounceSale(BuyItemForCrystals(itemData()))) return;
    SaveData::Save();
    // Goes through the shop, as the purchase limit it shows is shared by the rows.
    object().GetInParents<BuffShopPanel>()->UpdateContents();
}

const UseItemData& BuffBuyContent::itemData() const {
    return ResourcesMaster::Get().useItemTable.All.at(itemNum);
}

}  // namespace vask
