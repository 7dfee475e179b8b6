/*
 * Declares the gold shop as a basket shop whose private overrides are reached through the base
 * class, which leaves the basket's handling there.
 */
#pragma once

#include "engine/content/Template.h"
#include "menus/basket/BasketShop.h"
#include "menus/itemshop/ItemShopContent.h"

namespace vask {

/// Sells items for gold.
class ItemShopPanel : public BasketShop {
public:
    Template<ItemShopContent> itemShopContentPrefab;

    DERIVED_FIELDS(BasketShop, itemShopContentPrefab)

    void SelfClose() override;

private:
    int64_t Funds() const override;
    std::vector<Ref<BasketRow>> MakeRows() override;
    void Settle() override;
};

}  // namespace vask
