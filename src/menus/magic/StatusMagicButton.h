#pragma once

#include "menus/magic/MagicImagePrefab.h"

namespace vask {

/// One magic slot of the status screen, which opens the list of spells.
class StatusMagicButton : public Component {
public:
    Ref<MagicImagePrefab> magicImagePrefab;

    FIELDS(magicImagePrefab)
    OPERATIONS(PressMyButton)

    void ContentInit(int buttonNum);
    void PressMyButton();

private:
    int slotNum_ = 0;
};

}  // namespace vask
