/*
 * Ties one ware to a line of its shop's basket. Offer obtains the line number, and the buttons
 * then change the amount of that line alone. Each press ends in a refresh by the shop, which
 * checks all rows again, since the wares share one budget.
 */
#include "menus/basket/BasketRow.h"

#include "base/text/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "menus/basket/BasketShop.h"
#include "model/LocalizationManager.h"
#include "shell/Shell.h"

namespace vask {

void BasketRow::Offer(int ware, int64_t price, int held, int cap) {
    held_ = held;
    // The line's limit is the room left: a cap of 99 with 90 held allows 9 more. The cast makes
    // the subtraction 64-bit.
    line_ = shop().basket.Offer(ware, price, int64_t{cap} - held);
    valueText->SetText(FormatNumber(price, "N0"));
}

void BasketRow::ButtonCheck() {
    const Basket& basket = shop().basket;
    nowAmountText->SetText(std::to_string(basket.amount(line_)) + "(" + std::to_string(held_) + ")");
    upButton->SetInteractable(basket.CanAdd(line_));
    downButton->SetInteractable(basket.CanRemove(line_));
    // A full line takes precedence over a price too high. The reason is picked each time but shown
    // only if nothing can be added.
    const std::string_view reason = basket.IsFull(line_) ? "itemShop.full" : TooDearKey();
    reasonText->SetText(basket.CanAdd(line_) ? "" : LocalizationManager::GetCommon(reason));
}

void BasketRow::PressAddButton() {
    Play(SystemSound::Step);
    shop().basket.Add(line_, shop().Step());
    shop().CheckBuyEnableButtons();
}

void BasketRow::PressBackButton() {
    Play(SystemSound::Close);
    shop().basket.Remove(line_, shop().Step());
    shop().CheckBuyEnableButtons();
}

void BasketRow::PressMaxButton() {
    Play(SystemSound::Step);
    shop().basket.Fill(line_);
    shop().CheckBuyEnableButtons();
}

BasketShop& BasketRow::shop() const {
    return *object().GetInParents<BasketShop>();
}

}  // namespace vask
