/*
 * Converts between world positions and logical screen pixels with one scale and one origin, both
 * fixed at construction; the vertical axis is flipped on the way.
 */
#include "engine/render/Projection.h"

#include <cmath>

#include "engine/render/Screen.h"

namespace vask {

Projection::Projection(Vec2 centre, float zoom, float pixelScale) : zoom_(zoom) {
    // At a `pixelScale` of 1.5, a logical 100.4 is 150.6 display pixels, rounds to 151 and comes
    // back as about 100.67.
    const auto snap = [&](float logical) { return std::round(logical * pixelScale) / pixelScale; };
    origin_ = {snap(kScreenSize.x / 2 - centre.x * pixelsPerUnit()),
               snap(kScreenSize.y / 2 + centre.y * pixelsPerUnit())};
}

float Projection::pixelsPerUnit() const {
    return kPixelsPerUnit * zoom_;
}

Vec2 Projection::ToScreen(Vec2 world) const {
    return {origin_.x + world.x * pixelsPerUnit(), origin_.y - world.y * pixelsPerUnit()};
}

Rect Projection::ToScreen(const Rect& world) const {
    // A world rectangle starts at its lowest y, a screen one at its top edge, hence y + h.
    const Vec2 topLeft = ToScreen(Vec2{world.x, world.y + world.h});
    return {topLeft.x, topLeft.y, world.w * pixelsPerUnit(), world.h * pixelsPerUnit()};
}

Vec2 Projection::ToWorld(Vec2 screen) const {
    return {(screen.x - origin_.x) / pixelsPerUnit(), (origin_.y - screen.y) / pixelsPerUnit()};
}

Rect Projection::VisibleArea() const {
    const Vec2 bottomLeft = ToWorld({0, kScreenSize.y});
    return {bottomLeft.x, bottomLeft.y, kScreenSize.x / pixelsPerUnit(), kScreenSize.y / pixelsPerUnit()};
}

}  // namespace vask
