#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/ui/Box.h"
#include "engine/ui/Frame.h"

namespace vask {

void Slider::SetValue(float newValue) {
    // In this order a value that is not a number, such as 0 / 0 hit points, becomes the minimum.
    value = std::max(minValue, std::min(hasWholeSteps ? std::round(newValue) : newValue, maxValue));
}

float Slider::ratio() const {
    return maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.f, 1.f) : 0;
}

void Slider::Draw(Canvas& canvas, const Placement& placement) {
    const Rect& whole = placement.rect;
    const Rect bar =
        Rect::Around(whole.centre(), {whole.w, trackHeight > 0 ? trackHeight * placement.scale.y : whole.h});
    DrawFrame(canvas, track, bar, placement);

    const float rim = track.outline;
    const Rect inside = Insets{rim, rim, rim, rim}.Shrink(bar, placement.scale);
    const Rect travel = Travel(placement);
    const float knobX = travel.x + travel.w * ratio();
    const float filled = handleSize > 0 ? knobX - inside.x : inside.w * ratio();

    // A nearly empty bar is a full cap cut short, so that it follows the curve of the track.
    canvas.PushClip({inside.x, inside.y, filled, inside.h});
    DrawFrame(canvas, fill, {inside.x, inside.y, std::max(filled, inside.h), inside.h}, placement);
    canvas.PopClip();

    const float knob = handleSize * placement.scale.x;
    DrawFrame(canvas, handle, Rect::Around({knobX, whole.centre().y}, {knob, knob}), placement);
}

void Slider::DragTo(Vec2 position) {
    const std::optional<Placement> placement = box().Locate();
    if (!placement) return;
    const Rect travel = Travel(*placement);
    const float before = value;
    SetValue(minValue + (maxValue - minValue) * (position.x - travel.x) / std::max(travel.w, 1.f));
    if (value != before) onChange.Emit();
}

Rect Slider::Travel(const Placement& placement) const {
    return Insets{handleSize / 2, 0, handleSize / 2, 0}.Shrink(placement.rect, placement.scale);
}

}  // namespace vask
