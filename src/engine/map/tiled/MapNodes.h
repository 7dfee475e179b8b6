#pragma once

#include <string_view>

#include "engine/content/ReadValues.h"
#include "engine/map/tiled/TiledFile.h"

// The pieces of the object tree that a map turns into.

namespace vask {

/// A pair of numbers as it is.
Json PairJson(Vec2 pair);

/// An offset in map pixels as the same offset in the world.
Json OffsetJson(Vec2 pixels);

/// A collider that fills a shape, for an object that stands at `origin`.
Json PolygonCollider(const Shape& shape, Vec2 origin);

/// A collider that follows a shape's outline, for an object that stands at `origin`.
Json ChainCollider(const Shape& shape, Vec2 origin);

/// A collider of an object's own shape.
Json ColliderOf(const TiledObject& object);

/// Sets a key of a node, or a member of one: "tag", "with.to", "Collider.radius", "Body".
void SetProperty(Json& node, std::string_view name, Json value);

/// Removes a property and reads it into `value`, which stays as it is when there is no such property.
template <class T>
Status TakeProperty(Json& properties, std::string_view name, T& value) {
    const Json property = properties.Take(name);
    if (property.IsNull()) return {};
    const Status status = FromJson(property, value, UnknownFields::Reject);
    return status ? status : Fail("property \"{}\": {}", name, status.error().message);
}

/// Fails on the first property that is left.
Status RejectProperties(const Json& properties);

}  // namespace vask
