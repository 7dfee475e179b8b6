#pragma once

#include <optional>

#include "base/Fields.h"
#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

class b2Body;

namespace vask {

/// Lets an object move among colliders, carrying its own and those of its children. It has no gravity, inertia or
/// spin: it goes where `MoveTo` sends it, as far as walls allow, and slides along them.
///
/// During fixed steps the object stands at the body's true position. For the rest of the frame it stands between its
/// last two positions, so that it looks smooth at any frame rate. Setting the object's position is a teleport.
class Body final : public Component {
public:
    /// A kinematic body pushes the others and is stopped by nothing. Only bodies that are not kinematic touch it.
    /// Read when the body is enabled.
    bool isKinematic = false;

    FIELDS(isKinematic)

    /// The true position in the world, at any time of the frame.
    Vec2 position() const;

    /// Heads for a world position during the coming fixed step.
    void MoveTo(Vec2 target);

    /// Jumps to a world position, whatever lies between, and forgets the `MoveTo` before it.
    void Teleport(Vec2 target);

private:
    friend class Collider;
    friend class Physics;

    void OnEnable() override;
    void OnDisable() override;

    bool WasMovedFromOutside() const;
    void NoticeTeleport();
    void ShowAt(Vec2 position);

    void BeforeStep(float seconds);
    void AfterStep();
    void Interpolate(float fraction);

    b2Body* body_ = nullptr;  ///< Belongs to the Box2D world; null while disabled.
    std::optional<Vec2> target_;
    Vec2 previous_;
    Vec2 current_;
    Vec2 shown_;  ///< Where this body last put its object.
};

}  // namespace vask
