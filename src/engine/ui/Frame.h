#pragma once

#include "engine/ui/FrameStyle.h"
#include "engine/ui/Graphic.h"

namespace vask {

/// A rounded rectangle over the whole box, filled with `color`: the ground of panels, rows and buttons.
/// It moves and scales with its object but does not turn.
class Frame : public Graphic, public FrameShape {
public:
    DERIVED_FIELDS(FrameShape, color)

    Depth depth() const override { return Depth::Backdrop; }
    void Draw(Canvas& canvas, const Placement& placement) override;
};

/// Draws a part of a control over `area`, with the scale and tint of the control's placement.
void DrawFrame(Canvas& canvas, const FrameStyle& style, const Rect& area, const Placement& placement);

}  // namespace vask
