#pragma once

#include "base/Signal.h"
#include "engine/ui/Control.h"
#include "engine/ui/FrameStyle.h"

namespace vask {

/// A floating stick. Its box is the touch area; the stick appears wherever a finger comes down in it.
class Joystick : public Control {
public:
    float radius = 96;  ///< Of the background, and the distance at which the stick is fully deflected.
    float handleRadius = 44;
    FrameStyle background;
    FrameStyle handle;

    DERIVED_FIELDS(Control, radius, handleRadius, background, handle)

    Signal<Vec2> pressed;  ///< With the place on the screen, before the stick appears there.

    /// The deflection: y is up, and the length at most 1.
    Vec2 direction() const { return direction_; }
    bool isHeld() const { return isHeld_; }
    /// Lets go of the stick. A finger that is still down moves nothing until it presses again.
    void ForceRelease();

    bool isTappable() const override { return false; }
    void Draw(Canvas& canvas, const Placement& placement) override;

protected:
    virtual void OnPress(Vec2 /*position*/) {}
    /// Follows every `OnPress`, also when the release is forced.
    virtual void OnRelease() {}

    void OnTouchDown(const Touch& touch) override;
    void OnTouchMove(const Touch& touch) override;
    void OnTouchUp(const Touch& touch, bool isTap) override;
    bool keepsTouch() const override { return true; }
    void OnDisable() override;

private:
    Vec2 centre_;
    Vec2 direction_;
    bool isHeld_ = false;
};

}  // namespace vask
