#pragma once

#include "engine/ui/Image.h"
#include "menus/basket/BasketRow.h"

namespace vask {

/// One item of the gold shop.
class ItemShopContent : public BasketRow {
public:
    Ref<Label> itemName;
    Ref<Image> itemImage;

    DERIVED_FIELDS(BasketRow, itemName, itemImage)

    void ContentInit(int saveNum);

private:
    std::string_view TooDearKey() const override { return "itemShop.tooDear"; }
};

}  // namespace vask
