#pragma once

#include <vector>

#include "base/Callback.h"
#include "menus/crystal/KakinItemShopContent.h"

namespace vask {

/// Sells bundles of items for crystals. It is no `Panel`: it opens over a screen that has stopped the game already.
class KakinItemShop : public Component {
public:
    std::vector<Ref<KakinItemShopContent>> kakinItemShopSets;

    FIELDS(kakinItemShopSets)
    OPERATIONS(PanelInit_SelectShop, BuyItem, SelfClose)

    /// `cb` runs when the shop closes.
    void PanelInit(Callback<> cb);
    void PanelInit_SelectShop() { PanelInit({}); }
    void ButtonEnableCheck();
    void BuyItem(int buttonNum);
    void SelfClose();

private:
    Callback<> callback;
};

}  // namespace vask
