/*
 * Fits a text to the box's current place on the screen. Each method arranges the text block in the
 * room of a placement before it uses the result. `TextArea` and `Draw` work out the corner in the
 * same way, so the two must change together.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Box.h"
#include "engine/ui/TextPlacement.h"

namespace vask {

bool Label::IsOverflowing() {
    const std::optional<Placement> placement = box().Locate();
    return placement && !text().empty() && block().Arrange(TextRoomOf(*placement)).isOverflowing;
}

std::optional<Rect> Label::TextArea() {
    const std::optional<Placement> placement = box().Locate();
    if (!placement || placement->scale.x <= 0 || placement->scale.y <= 0) return std::nullopt;
    const Vec2 room = TextRoomOf(*placement);
    const Vec2 size = block().Arrange(room).size;
    // The alignment is a share of the spare room: 0.5 with 40 pixels spare starts the text at 20.
    // These are layout pixels, which the scale turns into screen pixels below.
    const Vec2 corner = (room - size) * AlignmentOf(style());
    const Vec2 scale = placement->scale;
    return Rect{placement->content.x + corner.x * scale.x, placement->content.y + corner.y * scale.y, size.x * scale.x,
                size.y * scale.y}
        .Intersection(placement->clip);
}

void Label::Draw(Canvas& canvas, const Placement& placement) {
    if (placement.scale.x <= 0 || placement.scale.y <= 0) return;
    const Vec2 room = TextRoomOf(placement);
    const Vec2 corner = (room - block().Arrange(room).size) * AlignmentOf(style());
    block().Draw(canvas, TextPoseIn(placement, corner), color, placement.tint);
}

}  // namespace vask
