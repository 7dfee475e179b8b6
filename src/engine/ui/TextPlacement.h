#pragma once

#include "engine/text/TextBlock.h"
#include "engine/ui/Placement.h"

namespace vask {

/// The room inside a box's padding, in the pixels of the layout. Unbounded on an axis that is scaled to nothing.
inline Vec2 TextRoomOf(const Placement& placement) {
    const auto unscaled = [](float length, float scale) { return scale > 0 ? length / scale : kUnboundedText; };
    return {unscaled(placement.content.w, placement.scale.x), unscaled(placement.content.h, placement.scale.y)};
}

/// The pose of a text whose top left lies at `corner` of that room. The placement's scale must be positive.
inline TextPose TextPoseIn(const Placement& placement, Vec2 corner) {
    const Vec2 pivot = placement.rect.centre();
    const Vec2 room = placement.content.min() - pivot;
    return {pivot, Vec2{room.x / placement.scale.x, room.y / placement.scale.y} + corner, placement.scale,
            placement.rotation};
}

}  // namespace vask
