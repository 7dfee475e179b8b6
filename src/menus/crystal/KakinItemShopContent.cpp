#include "menus/crystal/KakinItemShopContent.h"

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void KakinItemShopContent::ContentInit() {
    const UseItemData& item = ResourcesMaster::Get().useItemTable.All.at(itemNumber);
    itemImage->SetSprite(item.ItemSprite());
    itemNameText->SetText(addAmount < 2 ? item.itemName() : item.itemName() + " x " + std::to_string(addAmount) + "個");
    needCrystalText->SetText("x " + std::to_string(needCrystal));
    dispText->SetText(item.itemDisc());
    TextUpdate();
}

void KakinItemShopContent::TextUpdate() {
    const int held = CurrentSlot().useItemDataList[itemNumber].haveAmount;
    haveAmountText->SetText("(" + std::to_string(held) + "個所持)");
}

}  // namespace vask
