/*
 * Pairs the start and end of a touch through one flag, and picks the dimmed look.
 */
#include "engine/ui/Control.h"

#include <utility>

namespace vask {
namespace {

constexpr Color kDisabledTint{0.58f, 0.56f, 0.64f, 1};

}  // namespace

bool Control::isUsable() const {
    return isInteractable && isRunning();
}

Color Control::Tint() const {
    return !isInteractable && isTappable() && takesTouches() ? kDisabledTint : kWhite;
}

void Control::OnDestroy() {
    EndTouch({}, false);
}

void Control::BeginTouch(const Touch& touch) {
    isTouched_ = true;
    OnTouchDown(touch);
}

void Control::EndTouch(const Touch& touch, bool isTap) {
    // The flag is cleared before the call, so ending twice, even from inside `OnTouchUp`, reports
    // only once.
    if (std::exchange(isTouched_, false)) OnTouchUp(touch, isTap);
}

}  // namespace vask
