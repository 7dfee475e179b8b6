#include "engine/ui/Button.h"

#include "engine/ui/Ui.h"

namespace vask {
namespace {

constexpr Color kPressedTint{0.76f, 0.74f, 0.8f, 1};

}  // namespace

Color Button::Tint() const {
    if (!hasFeedback) return kWhite;
    return isFingerOn_ ? kPressedTint : Control::Tint();
}

void Button::OnTouchDown(const Touch&) {
    isFingerOn_ = true;
    onDown.Emit();
}

void Button::OnTouchMove(const Touch& touch) {
    isFingerOn_ = Ui::Get().ControlAt(touch.position) == this;
}

void Button::OnTouchUp(const Touch&, bool isTap) {
    isFingerOn_ = false;
    onUp.Emit();
    // What `onUp` did may have closed the screen or used up what the click needs.
    if (isTap && isUsable()) onClick.Emit();
}

}  // namespace vask
