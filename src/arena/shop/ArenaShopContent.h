/*
 * Extends a basket row with a name and a picture, and gives it its own text key for a price that
 * is too dear.
 */
#pragma once

#include "engine/ui/Image.h"
#include "menus/basket/BasketRow.h"

namespace vask {

/// One material of the arena-coin shop.
class ArenaShopContent : public BasketRow {
public:
    Ref<Label> contentName;
    Ref<Image> contentImage;

    DERIVED_FIELDS(BasketRow, contentName, contentImage)

    void ContentInit(int sozaiNum);

private:
    std::string_view TooDearKey() const override { return "arenaShop.tooDear"; }
};

}  // namespace vask
