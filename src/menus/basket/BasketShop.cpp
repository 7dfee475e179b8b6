/*
 * Runs a shop around one basket, while subclasses supply the funds, the rows and the settlement.
 */
#include "menus/basket/BasketShop.h"

#include "base/text/NumberFormat.h"
#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"

namespace vask {

void BasketShop::PanelInit() {
    Open();
    PanelUpdate();
    scrollRect->ScrollToTop();
}

void BasketShop::PanelUpdate() {
    DestroyChildren(*contentParent);
    // Replaced before MakeRows, so that the lines the rows take with Offer belong to the new
    // basket.
    basket = Basket(Funds());
    contentList = MakeRows();
    CheckBuyEnableButtons();
}

void BasketShop::CheckBuyEnableButtons() {
    buyButton->SetInteractable(basket.total() != 0);
    totalValueText->SetText(FormatNumber(basket.total(), "N0"));
    nokoriAmountText->SetText(FormatNumber(CalcNowNokoriGold(), "N0"));
    for (const Ref<BasketRow>& row : contentList) row->ButtonCheck();
}

void BasketShop::BuyButton() {
    // Has to come before PanelUpdate, which throws the chosen amounts away.
    Settle();
    Play(SystemSound::Purchase);
    PanelUpdate();
}

}  // namespace vask
