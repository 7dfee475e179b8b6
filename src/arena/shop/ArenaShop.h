#pragma once

#include "arena/shop/ArenaShopContent.h"
#include "engine/content/Template.h"
#include "menus/basket/BasketShop.h"
#include "shell/widgets/BairituButton.h"

namespace vask {

/// Sells the day's choice of materials for arena coins.
class ArenaShop : public BasketShop {
public:
    Template<ArenaShopContent> arenaShopContentPrefab;
    Ref<BairituButton> bairituButton;

    DERIVED_FIELDS(BasketShop, arenaShopContentPrefab, bairituButton)

    /// The first opening of a day draws the stock and saves it.
    void PanelInit() override;
    int64_t Step() const override { return bairituButton->bairitu; }

    /// Up to `count` different materials that have a price in coins, by ascending number.
    static std::vector<int> GetRandomElements(int count);

private:
    int64_t Funds() const override;
    std::vector<Ref<BasketRow>> MakeRows() override;
    void Settle() override;
};

}  // namespace vask
