#pragma once

#include "engine/scene/Operation.h"
#include "engine/ui/Control.h"
#include "engine/ui/FrameStyle.h"

namespace vask {

/// A bar that shows a value in a range. With a handle the player can drag it; without one it is a gauge.
class Slider : public Control {
public:
    float value = 0;  ///< Code sets it through `SetValue`.
    float minValue = 0;
    float maxValue = 1;
    bool hasWholeSteps = false;
    Operation onChange;  ///< Raised for the player's changes only.

    float trackHeight = 0;  ///< 0 for the height of the box.
    float handleSize = 0;   ///< 0 for no handle.
    FrameStyle track;
    FrameStyle fill;  ///< Lies inside the outline of the track.
    FrameStyle handle;

    DERIVED_FIELDS(Control, value, minValue, maxValue, hasWholeSteps, onChange, trackHeight, handleSize, track, fill,
                   handle)

    /// Keeps it within the range and on a step.
    void SetValue(float newValue);
    /// The value as a share of the range, from 0 to 1.
    float ratio() const;

    bool takesTouches() const override { return handleSize > 0; }
    void Draw(Canvas& canvas, const Placement& placement) override;

protected:
    void OnTouchDown(const Touch& touch) override { DragTo(touch.position); }
    void OnTouchMove(const Touch& touch) override { DragTo(touch.position); }
    bool keepsTouch() const override { return true; }

private:
    void DragTo(Vec2 position);
    /// The line along which the centre of the handle moves.
    Rect Travel(const Placement& placement) const;
};

}  // namespace vask
