/*
 * Places a sprite in the world by its object's pose and hands it to the canvas. `ShapeAt` works
 * out the unturned rectangle, the flips and the turning point; `Bounds` and `Draw` both build on
 * it, so that the area reported agrees with the one drawn.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/Projection.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// The sprite as it stands in the world before it is turned.
struct SpriteRenderer::Shape {
    Rect area;
    DrawOptions options;
};

SpriteRenderer::Shape SpriteRenderer::ShapeAt(const Pose& pose) const {
    const Vec2 pixels = sprite.size();
    const Vec2 pivot = sprite.pivot();
    const Vec2 unscaled = size == Vec2{} ? pixels / kPixelsPerUnit : size;
    const Vec2 extent{std::abs(unscaled.x * pose.scale.x), std::abs(unscaled.y * pose.scale.y)};

    // A flag and a negative scale on the same axis cancel out.
    DrawOptions options{.color = color,
                        .flipX = flipX != (pose.scale.x < 0),
                        .flipY = flipY != (pose.scale.y < 0),
                        .rotation = std::fmod(pose.rotation, 360.0f)};
    // The pivot as a fraction of the frame, mirrored with it: 10 of 40 pixels is 0.25, or 0.75
    // when flipped. The sprite must not be empty, since its size is the divisor.
    options.origin = {(options.flipX ? pixels.x - pivot.x : pivot.x) / pixels.x,
                      (options.flipY ? pixels.y - pivot.y : pivot.y) / pixels.y};
    // The origin counts down from the top while the world's y goes up, hence 1 - y.
    const Vec2 corner = pose.position - extent * Vec2{options.origin.x, 1 - options.origin.y};
    return {{corner.x, corner.y, extent.x, extent.y}, options};
}

Rect SpriteRenderer::Bounds() const {
    const Pose pose = object().WorldPose();
    if (!sprite) return Rect::Around(pose.position, {});
    const Rect area = ShapeAt(pose).area;
    if (pose.rotation == 0) return area;

    const Vec2 along = Vec2{area.w, 0}.Rotated(pose.rotation);
    const Vec2 across = Vec2{0, area.h}.Rotated(pose.rotation);
    // The upright box round the turned area: 2 by 1 turned by 90 degrees needs 1 by 2.
    return Rect::Around(pose.position + (area.centre() - pose.position).Rotated(pose.rotation),
                        {std::abs(along.x) + std::abs(across.x), std::abs(along.y) + std::abs(across.y)});
}

void SpriteRenderer::Draw(Canvas& canvas, const Projection& projection) {
    if (!sprite) return;
    const Shape shape = ShapeAt(object().WorldPose());
    canvas.DrawSprite(sprite, projection.ToScreen(shape.area), shape.options);
}

void SpriteRenderer::DrawFaintly(Canvas& canvas, const Projection& projection, float opacity) {
    const Color full = color;
    // `Draw` takes its colour from the member, which is dimmed for the call and then put back.
    color.a *= opacity;
    Draw(canvas, projection);
    color = full;
}

}  // namespace vask
