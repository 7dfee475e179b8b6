#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

class ShortCutSelectPanel;

/// One tile of the shortcut chooser.
class ShortCutSelectContent final : public Component {
public:
    static constexpr int kBeingPlaced = -1;  ///< In place of a slot: the item for which the chooser was opened.

    Ref<Label> amountText;
    Ref<Image> itemImage;

    FIELDS(amountText, itemImage)
    OPERATIONS(SetButton)

    void ContentInit(int slot);
    void SetButton();

private:
    ShortCutSelectPanel& chooser() const;

    int slotNum = kBeingPlaced;
};

}  // namespace vask
