#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "menus/basket/BasketRow.h"
#include "model/shop/Basket.h"
#include "shell/panel/Panel.h"

namespace vask {

/// A shop that sells a basket at a time. Each kind supplies its currency and its wares.
class BasketShop : public Panel {
public:
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;
    Ref<Label> totalValueText;
    Ref<Label> nokoriAmountText;  ///< The funds that would be left.
    Ref<Button> buyButton;

    Basket basket;

    FIELDS(contentParent, scrollRect, totalValueText, nokoriAmountText, buyButton)
    DERIVED_OPERATIONS(Panel, BuyButton, Reset)

    void PanelInit() override;
    /// Lists the wares afresh, with an empty basket.
    void PanelUpdate();
    void CheckBuyEnableButtons();
    int64_t CalcNowNokoriGold() const { return basket.fundsLeft(); }
    void BuyButton();
    void Reset() { PanelUpdate(); }

    /// How many pieces one press of a stepper moves.
    virtual int64_t Step() const { return 1; }

private:
    virtual int64_t Funds() const = 0;
    virtual std::vector<Ref<BasketRow>> MakeRows() = 0;
    /// Hands over what is in the basket, and takes its price.
    virtual void Settle() = 0;

    std::vector<Ref<BasketRow>> contentList;
};

}  // namespace vask
