/*
 * Builds the JSON pieces of the object tree from shapes given in map pixels. Collider points pass
 * through PointsJson and OffsetJson, which make them relative to the object's place, flip y and
 * scale them to world units. SetProperty writes a named property into a node, either as a plain
 * key or into one of its members.
 */
#include "engine/map/tiled/MapNodes.h"

#include "engine/render/Screen.h"

namespace vask {
namespace {

constexpr int kOvalCorners = 8;

Json PointsJson(const Shape& shape, Vec2 origin) {
    Json points;
    for (const Vec2 point : shape.points) points.Append(OffsetJson(point - origin));
    return points;
}

/// The physics knows no ellipses.
Shape OvalOf(const TiledObject& object) {
    Shape oval{.isClosed = true};
    for (int corner = 0; corner < kOvalCorners; ++corner) {
        // A circle of diameter 1 is stretched by the size first and turned afterwards, so its axes
        // turn with the object. With a size of 64 by 32, corner 0 lies 32 pixels from the middle
        // and corner 2 lies 16.
        const Vec2 offset = Vec2{0.5f, 0}.Rotated(360.0f * corner / kOvalCorners) * object.size;
        oval.points.push_back(object.Position() + offset.Rotated(object.rotation));
    }
    return oval;
}

}  // namespace

Json PairJson(Vec2 pair) {
    return Json::Array{pair.x, pair.y};
}

Json OffsetJson(Vec2 pixels) {
    return PairJson(Vec2{pixels.x, -pixels.y} / kPixelsPerUnit);
}

Json PolygonCollider(const Shape& shape, Vec2 origin) {
    return Json::Object{{"shape", "polygon"}, {"points", PointsJson(shape, origin)}};
}

Json ChainCollider(const Shape& shape, Vec2 origin) {
    return Json::Object{{"shape", "chain"}, {"points", PointsJson(shape, origin)}, {"isClosed", shape.isClosed}};
}

Json ColliderOf(const TiledObject& object) {
    using enum TiledObject::Form;
    const Vec2 size = object.size / kPixelsPerUnit;
    if (object.form == Ellipse && size.x == size.y) return Json::Object{{"shape", "circle"}, {"radius", size.x / 2}};
    if (object.form == Ellipse) return PolygonCollider(OvalOf(object), object.Position());
    // The box is written without an angle, so a turned rectangle falls through to the polygon,
    // whose points are already turned.
    if (object.form == Rectangle && object.rotation == 0)
        return Json::Object{{"shape", "box"}, {"size", PairJson(size)}};
    if (object.form == Polyline) return ChainCollider(object.shape, object.Position());
    return PolygonCollider(object.shape, object.Position());
}

void SetProperty(Json& node, std::string_view name, Json value) {
    if (const size_t dot = name.find('.'); dot != std::string_view::npos) {
        return node.Edit(name.substr(0, dot)).Set(name.substr(dot + 1), std::move(value));
    }
    const bool isComponent = !name.empty() && name.front() >= 'A' && name.front() <= 'Z';
    if (!isComponent || !(value.boolean() || value.IsObject())) return node.Set(name, std::move(value));

    // Fields merge into what the component already holds, so a "Collider.radius" set earlier
    // survives a later "Collider" object that does not name it.
    Json& component = node.Edit(name);
    component.EditMembers();
    for (const Json::Member& field : value.members()) component.Set(field.key, field.value);
}

Status RejectProperties(const Json& properties) {
    if (properties.members().empty()) return {};
    return Fail("unknown property \"{}\"", properties.members().front().key);
}

}  // namespace vask
