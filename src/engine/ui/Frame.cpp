/*
 * Passes a frame's style and placement on to the shared `FramePainter`.
 */
#include "engine/ui/Frame.h"

#include <algorithm>

#include "engine/ui/FramePainter.h"

namespace vask {

void Frame::Draw(Canvas& canvas, const Placement& placement) {
    const FrameShape& shape = *this;
    DrawFrame(canvas, {shape, color}, placement.rect, placement);
}

void DrawFrame(Canvas& canvas, const FrameStyle& style, const Rect& area, const Placement& placement) {
    // The painter takes one factor for all lengths, so the smaller axis decides: (2, 0.5) halves
    // radius and lines.
    const float scale = std::min(std::abs(placement.scale.x), std::abs(placement.scale.y));
    FramePainter::Get().Paint(canvas, style, area, scale, placement.tint);
}

}  // namespace vask
