#pragma once

#include <vector>

#include "base/Fields.h"
#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

class b2Fixture;

namespace vask {

class Body;

enum class ColliderShape { Circle, Box, Polygon, Chain };

constexpr auto EnumNames(ColliderShape) {
    return Names("circle", "box", "polygon", "chain");
}

/// An area that blocks bodies or, as a trigger, only notices them. It belongs to the nearest `Body` at or above its
/// object, and stands still when there is none.
///
/// Contacts are told to the collider's object and to its body's object. The other party is named by its body's object
/// when it has one. The shape follows its own object's position, rotation and scale; to follow a moving parent, give
/// that parent a body.
class Collider final : public Component {
public:
    ColliderShape shape = ColliderShape::Box;
    float radius = 0.5f;       ///< Of a circle.
    Vec2 size{1, 1};           ///< Of a box, around its centre.
    std::vector<Vec2> points;  ///< Of a polygon, which may be concave, or of a chain, which blocks from both sides.
    bool isClosed = false;     ///< Joins a chain's ends, as does repeating its first point.
    Vec2 offset;
    bool isTrigger = false;

    FIELDS(shape, radius, size, points, isClosed, offset, isTrigger)

    /// Call after changing the fields of a collider that has already been through a fixed step.
    void Refresh();

    /// The object that others are told they touched.
    SceneObject& owner() const;

private:
    friend class Body;
    friend class Physics;

    /// The part of the object's transform that the fixtures were built for.
    struct Placement {
        Vec2 position;
        float rotation = 0;
        Vec2 scale;

        bool operator==(const Placement&) const = default;
    };

    static Collider& Of(b2Fixture& fixture);

    void OnEnable() override;
    void OnDisable() override;

    Placement placement() const;
    void BuildIfStale();

    std::vector<b2Fixture*> fixtures_;  ///< Belong to the Box2D world.
    Body* body_ = nullptr;              ///< A body refreshes its colliders before it goes.
    Placement builtFor_;
    bool isBuilt_ = false;
};

}  // namespace vask
