#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

struct UseItemData;

/// One item that is sold singly for crystals.
class BuffBuyContent : public Component {
public:
    int itemNum = 0;
    Ref<Label> itemNameText;
    Ref<Label> valueText;
    Ref<Label> disc;
    Ref<Label> haveAmountText;
    Ref<Label> limitText;  ///< Only a row that has one can sell out.
    Ref<Image> itemImage;
    Ref<Button> myButton;

    FIELDS(itemNum, itemNameText, valueText, disc, haveAmountText, limitText, itemImage, myButton)
    OPERATIONS(PressMyButton)

    void ContentInit();
    void CheckBuyEnable();
    void PressMyButton();

private:
    const UseItemData& itemData() const;
};

}  // namespace vask
