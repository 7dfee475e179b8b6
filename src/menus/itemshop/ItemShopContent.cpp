#include "menus/itemshop/ItemShopContent.h"

#include "base/text/NumberFormat.h"
#include "menus/itemshop/ItemShopPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void ItemShopContent::ContentInit(int saveNum) {
    const UseItemData& item = ResourcesMaster::Get().useItemTable.All.at(saveNum);
    saveNumber = saveNum;
    line_ = shop().basket.Offer(saveNum, item.Value, ResourcesMaster::USE_ITEM_MAX_AMOUNT - held());
    object().name = "item" + std::to_string(saveNum);
    itemImage->SetSprite(item.ItemSprite());
    itemName->SetText(item.itemName());
    disc->SetText(item.itemDisc());
    valueText->SetText(FormatNumber(item.Value, "N0"));
}

void ItemShopContent::ButtonCheck() {
    const Basket& basket = shop().basket;
    nowAmountText->SetText(std::to_string(basket.amount(line_)) + "(" + std::to_string(held()) + ")");
    upButton->SetInteractable(basket.CanAdd(line_));
    downButton->SetInteractable(basket.CanRemove(line_));
    const std::string_view reason = basket.IsFull(line_) ? "itemShop.full" : "itemShop.tooDear";
    reasonText->SetText(basket.CanAdd(line_) ? "" : LocalizationManager::GetCommon(reason));
}

void ItemShopContent::PressAddButton() {
    Play(SystemSound::Step);
    shop().basket.Add(line_);
    shop().CheckBuyEnableButtons();
}

void ItemShopContent::PressBackButton() {
    Play(SystemSound::Close);
    shop().basket.Remove(line_);
    shop().CheckBuyEnableButtons();
}

void ItemShopContent::PressMaxButton() {
    Play(SystemSound::Step);
    shop().basket.Fill(line_);
    shop().CheckBuyEnableButtons();
}

ItemShopPanel& ItemShopContent::shop() const {
    return *object().GetInParents<ItemShopPanel>();
}

int ItemShopContent::held() const {
    return CurrentSlot().useItemDataList[saveNumber].haveAmount;
}

}  // namespace vask
