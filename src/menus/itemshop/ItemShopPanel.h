#pragma once

#include <vector>

#include "engine/content/Template.h"
#include "engine/ui/ScrollView.h"
#include "menus/itemshop/ItemShopContent.h"
#include "model/shop/Basket.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Sells items for gold, a basket at a time.
class ItemShopPanel : public Panel {
public:
    Template<ItemShopContent> itemShopContentPrefab;
    Ref<SceneObject> contentParent;
    Ref<ScrollView> scrollRect;
    Ref<Label> totalValueText;
    Ref<Label> nokoriAmountText;  ///< The gold that would be left.
    Ref<Button> buyButton;

    Basket basket;

    FIELDS(itemShopContentPrefab, contentParent, scrollRect, totalValueText, nokoriAmountText, buyButton)
    DERIVED_OPERATIONS(Panel, BuyButton, Reset)

    void PanelInit() override;
    /// Lists the wares afresh, with an empty basket.
    void PanelUpdate();
    void CheckBuyEnableButtons();
    int64_t CalcNowNokoriGold() const { return basket.fundsLeft(); }
    void BuyButton();
    void Reset() { PanelUpdate(); }
    void SelfClose() override;

private:
    std::vector<Ref<ItemShopContent>> contentList;
};

}  // namespace vask
