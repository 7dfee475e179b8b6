#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shell/panel/Panel.h"

namespace vask {

/// Asks before an item is used that would be a pity to waste.
class UseItemConfirmPanel final : public Panel {
public:
    Ref<Image> itemImage;
    Ref<Label> itemName;
    Ref<Label> itemDisc;
    Ref<Label> amountText;

    FIELDS(itemImage, itemName, itemDisc, amountText)
    OPERATIONS(UseButton, SelfClose)

    void PanelInit(int itemNum);
    void UseButton();

private:
    using Panel::PanelInit;

    int currentItemNum = 0;
};

}  // namespace vask
