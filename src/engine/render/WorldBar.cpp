/*
 * Draws a gauge as a pill-shaped track, a fill inset by a rim, and a paler streak along the fill's
 * top. Lengths are snapped to display pixels first, and the later parts are derived from the
 * snapped track.
 */
#include "engine/render/WorldBar.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Projection.h"
#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

constexpr float kRimShare = 3.0f / 16;  // Of the bar's height.
constexpr float kShineWhiteness = 0.35f;

void FillPill(Canvas& canvas, const Rect& area, Color color) {
    canvas.FillRoundedRect(area, area.h / 2, color);
}

}  // namespace

Rect WorldBar::Bounds() const {
    const Pose pose = object().WorldPose();
    // A mirrored object has a negative scale, which must not give a negative size.
    return Rect::Around(pose.position, size * Vec2{std::abs(pose.scale.x), std::abs(pose.scale.y)});
}

void WorldBar::Draw(Canvas& canvas, const Projection& projection) {
    // Every part is whole pixels from the corner, or the rim would change its thickness as the bar moves.
    const float pixel = 1 / canvas.pixelScale();
    const auto snap = [&](float length) { return std::round(length / pixel) * pixel; };
    const Rect exact = projection.ToScreen(Bounds());
    const Rect track{snap(exact.x), snap(exact.y), snap(exact.w), snap(exact.h)};
    FillPill(canvas, track, trackColor);
    // Written this way round so that a NaN also leaves the track empty.
    if (!(value > 0)) return;

    // A track 16 pixels high gets a rim of 3; a very low one still gets 1.
    const float rim = std::max(pixel, snap(track.h * kRimShare));
    Rect fill = track.Grown(-rim);
    // A tiny value is still drawn one rim wide, and a value above 1 counts as full.
    fill.w = std::max(rim, snap(fill.w * std::min(value, 1.0f)));
    FillPill(canvas, fill, color);
    FillPill(canvas, {fill.x + rim, fill.y + pixel, fill.w - 2 * rim, rim},
             Lerp(color, kWhite.WithAlpha(color.a), kShineWhiteness));
}

}  // namespace vask
