#include "engine/ui/Label.h"

#include "engine/ui/Box.h"
#include "engine/ui/TextPlacement.h"

namespace vask {

bool Label::IsOverflowing() {
    const std::optional<Placement> placement = box().Locate();
    return placement && !text().empty() && block().Arrange(TextRoomOf(*placement)).isOverflowing;
}

void Label::Draw(Canvas& canvas, const Placement& placement) {
    if (placement.scale.x <= 0 || placement.scale.y <= 0) return;
    const Vec2 room = TextRoomOf(placement);
    const Vec2 corner = (room - block().Arrange(room).size) * AlignmentOf(style());
    block().Draw(canvas, TextPoseIn(placement, corner), color, placement.tint);
}

}  // namespace vask
