/*
 * Places a text block in the world. TextArea() gives its rectangle in pixels around the object
 * with y down, and Bounds(), Area() and Draw() each bring that to scale. shift() enters only
 * DrawnArea() and Draw(), so the area that KeepsClear() reports stays the same however far the
 * label is lifted.
 */
#include "engine/text/WorldLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Projection.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

Vec2 Unmirrored(Vec2 scale) {
    return {std::abs(scale.x), std::abs(scale.y)};
}

}  // namespace

WorldLabel::WorldLabel() : TextComponent(RenderLayer::Text) {}

Rect WorldLabel::Bounds() const {
    const Pose pose = object().WorldPose();
    const Rect area = TextArea().Grown(style().outline);
    // The farther edge counts on each axis: text from -30 to 10 reaches 30, so a box centred on
    // the object covers it under any alignment.
    const Vec2 reach = Vec2{std::max(-area.x, area.max().x), std::max(-area.y, area.max().y)} * Unmirrored(pose.scale);
    // At an angle, the circle through the farthest corner holds the text, whatever the rotation.
    const Vec2 turned = pose.rotation == 0 ? reach : Vec2{reach.Length(), reach.Length()};
    return Rect::Around(pose.position, turned * 2 / kPixelsPerUnit);
}

std::optional<Renderer::Leeway> WorldLabel::KeepsClear() const {
    if (!keepApart) return std::nullopt;
    return Leeway{Area(), precedence, dropRoom};
}

bool WorldLabel::isObstacle() const {
    constexpr float kFaded = 0.5f;
    return blocksNames && color.a > kFaded;
}

Rect WorldLabel::DrawnArea() const {
    Rect area = Area();
    area.x += shift().x;
    area.y += shift().y;
    return area;
}

Rect WorldLabel::Area() const {
    const Pose pose = object().WorldPose();
    const Rect area = TextArea().Grown(style().outline);
    const Vec2 scale = Unmirrored(pose.scale) / kPixelsPerUnit;
    // The area runs down from its corner on screen, and the world runs up.
    return Rect{pose.position.x + area.x * scale.x, pose.position.y - area.max().y * scale.y, area.w * scale.x,
                area.h * scale.y};
}

void WorldLabel::Draw(Canvas& canvas, const Projection& projection) {
    Pose pose = object().WorldPose();
    pose.position += shift();
    const Vec2 scale = Unmirrored(pose.scale) * projection.zoom();
    block().Draw(canvas, {projection.ToScreen(pose.position), TextArea().min(), scale, pose.rotation}, color);
}

Rect WorldLabel::TextArea() const {
    const Vec2 size = block().Arrange({maxWidth, kUnboundedText}).size;
    // An alignment of 0.5 starts a text 100 wide at -50, and 1 starts it at -100.
    const Vec2 corner = -size * AlignmentOf(style());
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace vask
