#pragma once

#include "engine/scene/Operation.h"
#include "engine/ui/Control.h"

namespace vask {

/// Makes its box pressable. It draws nothing itself, but darkens all that is in the box while pressed.
class Button : public Control {
public:
    Operation onDown;
    Operation onUp;           ///< Follows every `onDown`, even when the button was hidden, disabled or dragged away.
    Operation onClick;        ///< After `onUp`, when the finger was lifted on the button.
    bool hasFeedback = true;  ///< False for a backdrop or a whole window: no pressed or disabled look.

    DERIVED_FIELDS(Control, onDown, onUp, onClick, hasFeedback)

    Color Tint() const override;

protected:
    void OnTouchDown(const Touch& touch) override;
    void OnTouchMove(const Touch& touch) override;
    void OnTouchUp(const Touch& touch, bool isTap) override;

private:
    bool isFingerOn_ = false;
};

}  // namespace vask
