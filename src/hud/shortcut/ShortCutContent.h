#pragma once

#include "base/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

/// One slot of the shortcut bar: hidden while empty, and grey while none of its item is held.
class ShortCutContent final : public Component {
public:
    static inline Signal<int> itemUsed;  ///< Asks for the effect of the item with that number, which also spends it.

    int slotNum = 0;
    Ref<Image> itemImage;
    Ref<Label> amountText;

    FIELDS(slotNum, itemImage, amountText)
    OPERATIONS(UseItem)

    void ContentInit();
    void UseItem();

private:
    int heldAmount() const;

    int itemNum_ = -1;
};

}  // namespace vask
