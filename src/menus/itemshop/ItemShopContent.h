#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

class ItemShopPanel;

/// One item of the gold shop, and how many of it lie in the basket.
class ItemShopContent : public Component {
public:
    Ref<Label> itemName;
    Ref<Label> disc;
    Ref<Label> valueText;
    Ref<Label> nowAmountText;
    Ref<Label> reasonText;  ///< Why no more can be added.
    Ref<Image> itemImage;
    Ref<Button> downButton;
    Ref<Button> upButton;

    FIELDS(itemName, disc, valueText, nowAmountText, reasonText, itemImage, downButton, upButton)
    OPERATIONS(PressAddButton, PressBackButton, PressMaxButton)

    /// Shows the item, and gives it a line of the shop's basket.
    void ContentInit(int saveNum);
    void ButtonCheck();
    void PressAddButton();
    void PressBackButton();
    void PressMaxButton();

private:
    ItemShopPanel& shop() const;
    int held() const;

    int saveNumber = 0;
    int line_ = 0;
};

}  // namespace vask
