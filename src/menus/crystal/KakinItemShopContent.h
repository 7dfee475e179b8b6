#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One bundle of an item, at a price of its own.
class KakinItemShopContent : public Component {
public:
    int itemNumber = 0;
    int needCrystal = 0;
    int addAmount = 1;
    Ref<Button> button;
    Ref<Image> itemImage;
    Ref<Label> itemNameText;
    Ref<Label> needCrystalText;
    Ref<Label> dispText;
    Ref<Label> haveAmountText;

    FIELDS(itemNumber, needCrystal, addAmount, button, itemImage, itemNameText, needCrystalText, dispText,
           haveAmountText)

    void ContentInit();
    void TextUpdate();
};

}  // namespace vask
