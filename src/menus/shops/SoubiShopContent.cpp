/*
 * Fills a shop row once with what is fixed about its piece, then redraws the parts that depend on
 * the kind shown and on whether the piece can be bought. A purchase goes up to the shop, whose
 * ContentUpdate refreshes the other rows too, since their offers may have changed with it.
 */
#include "menus/shops/SoubiShopContent.h"

#include "base/text/NumberFormat.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "menus/shops/EquipmentShop.h"
#include "model/ResourcesMaster.h"
#include "model/shop/EquipmentStock.h"
#include "shell/Shell.h"

namespace vask {

void SoubiShopContent::ContentInit(int Syurui, int saveNum) {
    soubiSyurui = Syurui;
    saveNumber = saveNum;
    object().name = fmt::format("piece{}", saveNum);

    const SoubiData& piece = ResourcesMaster::Get().soubiTable.All[saveNum];
    soubiName->SetText(piece.soubiName());
    soubiImagePrefab->ContentInit(saveNum);
    valueText->SetText(FormatNumber(piece.Value, "N0") + " G");
    ShowSoubiStatus(statusTextList, piece.GetStatusList(saveNum), EquipmentShop::kMoveName);
}

void SoubiShopContent::ContentUpdate(int syurui) {
    // With kind 2 asked for, a row of kind 3 is hidden; with 0 it stays.
    object().SetActive(syurui == 0 || syurui == soubiSyurui);

    const PieceOffer offer = OfferOf(saveNumber);
    disableImage->SetActive(offer == PieceOffer::SoldOut);
    tooDearNote->SetActive(offer == PieceOffer::TooDear);
    // A piece that is too dear keeps its button, though disabled; a sold-out one loses it.
    buyButton->object().SetActive(offer != PieceOffer::SoldOut);
    buyButton->SetInteractable(offer == PieceOffer::Affordable);
}

void SoubiShopContent::BuyButton() {
    if (!BuyAndWear(saveNumber)) return;
    object().GetInParents<EquipmentShop>()->ContentUpdate();
    Play(SystemSound::Purchase);
    Hero::Instance->heroStatusManager->CalcCurrentStatus();
}

void SoubiShopContent::SyuruiCheck(int syurui) {
    object().SetActive(syurui == soubiSyurui && OfferOf(saveNumber) != PieceOffer::SoldOut);
}

}  // namespace vask
