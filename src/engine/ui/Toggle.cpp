/*
 * Draws a track with a square handle at one end, and flips the state on a tap before raising
 * `onChange`.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Frame.h"

namespace vask {

void Toggle::Draw(Canvas& canvas, const Placement& placement) {
    const Rect& room = placement.content;
    const float width = size.x * placement.scale.x;
    const float height = size.y * placement.scale.y;
    const Rect area{room.x + room.w - width, room.y + (room.h - height) / 2, width, height};

    FrameStyle ground = track;
    if (isOn) ground.color = onColor;
    DrawFrame(canvas, ground, area, placement);
    // At 96 by 52 and a scale of 1, the handle starts 44 from the left when on.
    DrawFrame(canvas, handle, {isOn ? area.x + width - height : area.x, area.y, height, height}, placement);
}

void Toggle::OnTouchUp(const Touch&, bool isTap) {
    if (!isTap) return;
    isOn = !isOn;
    onChange.Emit();
}

}  // namespace vask
