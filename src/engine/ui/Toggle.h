#pragma once

#include "engine/scene/Operation.h"
#include "engine/ui/Control.h"
#include "engine/ui/FrameStyle.h"

namespace vask {

/// An on/off switch, drawn at the right end of its box. A tap anywhere in the box flips it, so a label on the same
/// object makes a whole line of a settings screen.
class Toggle : public Control {
public:
    bool isOn = false;
    Operation onChange;  ///< Raised for the player's changes only.

    Vec2 size{96, 52};
    FrameStyle track;
    Color onColor;  ///< Of the track while it is on.
    FrameStyle handle;

    DERIVED_FIELDS(Control, isOn, onChange, size, track, onColor, handle)

    void SetOn(bool on) { isOn = on; }

    float MeasureWidth() override { return size.x; }
    float MeasureHeight(float) override { return size.y; }
    void Draw(Canvas& canvas, const Placement& placement) override;

protected:
    void OnTouchUp(const Touch& touch, bool isTap) override;
};

}  // namespace vask
