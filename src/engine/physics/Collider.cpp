/*
 * Builds a collider's fixtures late: `Refresh` drops them, and `BuildIfStale`, which `Physics`
 * runs before stepping or searching, makes them again once the placement differs from `builtFor_`.
 * A collider without an enabled body goes to one of the shared grounds.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/Body.h"
#include "engine/physics/Fixtures.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace vask {

void Collider::Refresh() {
    for (b2Fixture* fixture : fixtures_) fixture->GetBody()->DestroyFixture(fixture);
    fixtures_.clear();
    body_ = nullptr;
    isBuilt_ = false;
}

SceneObject& Collider::owner() const {
    return body_ ? body_->object() : object();
}

Collider& Collider::Of(b2Fixture& fixture) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the user data as an integer.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void Collider::OnEnable() {
    Physics::Get().colliders_.push_back(this);
}

void Collider::OnDisable() {
    Refresh();
    std::erase(Physics::Get().colliders_, this);
}

Collider::Placement Collider::placement() const {
    const SceneObject& self = object();
    // The body carries a collider on its own object, so that position is left out; counting it
    // would rebuild the fixtures after each move.
    const bool isMovedByBody = body_ && &body_->object() == &self;
    return {isMovedByBody ? Vec2{} : self.localPosition, self.rotation, self.scale};
}

void Collider::BuildIfStale() {
    if (isBuilt_ && placement() == builtFor_) return;
    Refresh();
    // A body that is disabled has no Box2D body yet; enabling it refreshes this collider.
    if (Body* body = object().GetInParents<Body>(); body && body->body_) body_ = body;
    fixtures_ = body_ ? AddFixtures(*body_->body_, body_->object().position(), *this)
                      : AddFixtures(Physics::Get().NextGround(), Vec2{}, *this);
    for (b2Fixture* fixture : fixtures_) fixture->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
    // Taken after `body_` is set, since `placement` depends on it.
    builtFor_ = placement();
    isBuilt_ = true;
}

}  // namespace vask
