#pragma once

#include "engine/ui/Joystick.h"

namespace vask {

/// The stick that walks the hero. It covers the whole screen, below everything else that takes a touch.
class FloatingJoystick final : public Joystick {
public:
    /// A finger came down on the field, at this point of the world: the pet buttons look for a pet there.
    static inline Signal<Vec2> worldTouched;

    bool isMoving() const { return isHeld(); }
    void PointUp() { ForceRelease(); }

private:
    void OnPress(Vec2 position) override;
};

}  // namespace vask
