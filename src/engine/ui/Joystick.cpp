/*
 * Turns a held finger into a direction. A touch fixes the centre, moves set the deflection from
 * it, and a lifted finger and disabling both end in `ForceRelease`.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <utility>

#include "engine/ui/Frame.h"

namespace vask {

void Joystick::ForceRelease() {
    direction_ = {};
    // The flag is cleared before the call, so disabling after a release does not report it twice.
    if (std::exchange(isHeld_, false)) OnRelease();
}

void Joystick::Draw(Canvas& canvas, const Placement& placement) {
    if (!isHeld_) return;
    const Vec2 handleCentre = centre_ + Vec2{direction_.x, -direction_.y} * radius;
    DrawFrame(canvas, background, Rect::Around(centre_, Vec2{radius, radius} * 2), placement);
    DrawFrame(canvas, handle, Rect::Around(handleCentre, Vec2{handleRadius, handleRadius} * 2), placement);
}

void Joystick::OnTouchDown(const Touch& touch) {
    isHeld_ = true;
    centre_ = touch.position;
    OnPress(touch.position);
    pressed.Emit(touch.position);
}

void Joystick::OnTouchMove(const Touch& touch) {
    if (!isHeld_) return;
    const Vec2 pull = touch.position - centre_;
    // With a radius of 96, a pull of 48 to the right gives (0.5, 0) and one of 200 gives (1, 0).
    // The 1 prevents division by zero.
    direction_ = Vec2{pull.x, -pull.y} / std::max({radius, pull.Length(), 1.f});
}

void Joystick::OnTouchUp(const Touch&, bool) {
    ForceRelease();
}

void Joystick::OnDisable() {
    Control::OnDisable();
    ForceRelease();
}

}  // namespace vask
