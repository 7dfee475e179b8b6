#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Frame.h"

namespace vask {

/// One row of a `SlotChoicePanel`: free, in the slot that is being filled, or taken by another slot.
class SlotChoiceRow : public Component {
public:
    Ref<Frame> bg;
    Ref<Button> myButton;
    Ref<SceneObject> selectedBG;  ///< Says that another slot has it.
    Ref<SceneObject> chosenMark;
    Color defaultColor;
    Color selectColor;
    int saveNumber = 0;

    FIELDS(bg, myButton, selectedBG, chosenMark, defaultColor, selectColor)
    OPERATIONS(PressMyButton)

    void SetDefaultColor();
    void SetSelectColor();
    virtual void SetDisable(int selectedSlotNum);

    void PressMyButton();
};

}  // namespace vask
