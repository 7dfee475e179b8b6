/*
 * Displays one bundle: picture, name, price and the amount held. KakinItemShop reads the row's
 * numbers to make the sale, then calls TextUpdate alone, since nothing else in the row has
 * changed.
 */
#include "menus/crystal/KakinItemShopContent.h"

#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void KakinItemShopContent::ContentInit() {
    const UseItemData& item = ResourcesMaster::Get().useItemTable.All.at(itemNumber);
    itemImage->SetSprite(item.ItemSprite());
    // An addAmount of 1 shows the bare item name; 3 passes the name and the number to the bundle
    // text.
    itemNameText->SetText(addAmount < 2 ? item.itemName()
                                        : LocalizationManager::GetCommon("bundle.name", item.itemName(), addAmount));
    needCrystalText->SetText("x " + std::to_string(needCrystal));
    dispText->SetText(item.itemDisc());
    TextUpdate();
}

void KakinItemShopContent::TextUpdate() {
    const int held = CurrentSlot().useItemDataList[itemNumber].haveAmount;
    haveAmountText->SetText(LocalizationManager::GetCommon("bundle.held", held));
}

}  // namespace vask
