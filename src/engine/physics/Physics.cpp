/*
 * Runs the Box2D world for the enabled bodies and colliders, which enter themselves in its lists.
 * A step sets velocities, builds stale colliders, moves the world, reads positions back, notes
 * contacts in `Touches` and at last delivers the changes. Queries bring the world up to date in
 * the same way before they search it.
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Touches.h"
#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;
/// Box2D searches a body's fixtures for each that it removes, so a map's many still ones are shared out.
constexpr int kGrounds = 16;

/// Whether two fixtures touch where they now stand. Box2D's own answer dates from before the step moved them.
bool TouchesNow(b2Contact& contact) {
    b2Manifold manifold;
    contact.Evaluate(&manifold, contact.GetFixtureA()->GetBody()->GetTransform(),
                     contact.GetFixtureB()->GetBody()->GetTransform());
    return manifold.pointCount > 0;
}

/// Gathers the fixtures that overlap a circle.
class CircleQuery final : public b2QueryCallback {
public:
    CircleQuery(Vec2 centre, float radius) {
        circle_.m_p = {centre.x, centre.y};
        circle_.m_radius = radius;
    }

    std::vector<b2Fixture*> Run(const b2World& world) {
        b2AABB bounds;
        // The world compares bounding boxes, which are looser than the shapes, so `ReportFixture`
        // tests each candidate exactly.
        circle_.ComputeAABB(&bounds, identity_, 0);
        world.QueryAABB(this, bounds);
        return std::move(found_);
    }

private:
    bool ReportFixture(b2Fixture* fixture) override {
        const b2Shape* shape = fixture->GetShape();
        // A chain has one child for each edge; stopping at the first hit lists the fixture once.
        for (int child = 0; child < shape->GetChildCount(); ++child) {
            if (b2TestOverlap(shape, child, &circle_, 0, fixture->GetBody()->GetTransform(), identity_)) {
                found_.push_back(fixture);
                break;
            }
        }
        // True tells Box2D to go on searching.
        return true;
    }

    const b2Transform identity_{{0, 0}, b2Rot(0)};
    b2CircleShape circle_;
    std::vector<b2Fixture*> found_;
};

}  // namespace

Physics::Physics() : world_(std::make_unique<b2World>(b2Vec2{0, 0})), touches_(std::make_unique<Touches>()) {
    // Velocities are set anew for each step, so neither rest nor the last step's impulses say anything about the next.
    world_->SetAllowSleeping(false);
    world_->SetWarmStarting(false);
    const b2BodyDef still;
    for (int i = 0; i < kGrounds; ++i) grounds_.push_back(world_->CreateBody(&still));
}

Physics::~Physics() = default;

std::vector<Collider*> Physics::Overlapping(Vec2 centre, float radius) {
    // Moves made through the scene reach Box2D only here or in a step; without this the search
    // would find bodies at their old places.
    for (Body* body : bodies_) body->NoticeTeleport();
    BuildStaleColliders();
    return OverlappingAgain(centre, radius);
}

std::vector<Collider*> Physics::OverlappingAgain(Vec2 centre, float radius) const {
    std::vector<Collider*> found;
    for (b2Fixture* fixture : CircleQuery(centre, radius).Run(*world_)) {
        Collider* collider = &Collider::Of(*fixture);
        // A collider can own several fixtures: a rounded box has five, and a point inside may lie
        // in more than one.
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    }
    return found;
}

void Physics::BeginSteps() {
    Interpolate(1);
}

void Physics::Step(float seconds) {
    if (!bodies_.empty()) {
        // Must precede the building: fixtures are placed relative to the object's position, which
        // has to match the Box2D body's, and noticing teleports makes it so.
        for (Body* body : bodies_) body->BeforeStep(seconds);
        BuildStaleColliders();
        world_->Step(seconds, kVelocityIterations, kPositionIterations);
        for (Body* body : bodies_) body->AfterStep();
        // Contacts are just written down here. A handler called during the walk could refresh a
        // collider, and destroying its fixtures would take contacts out of the list being read.
        NoteContacts();
    }
    // Runs without bodies too, so that touches from the step before still get their exits.
    touches_->Deliver();
}

// Nothing is noted or delivered here; the enters come with the next `Step`.
void Physics::Settle() {
    if (bodies_.empty()) return;
    BuildStaleColliders();
    world_->Step(0, kVelocityIterations, kPositionIterations);  // No time passes: only the contacts are found.
}

void Physics::Interpolate(float fraction) {
    for (Body* body : bodies_) body->Interpolate(fraction);
}

void Physics::BuildStaleColliders() {
    for (Collider* collider : colliders_) collider->BuildIfStale();
}

void Physics::NoteContacts() {
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!TouchesNow(*contact)) continue;
        const Collider& a = Collider::Of(*contact->GetFixtureA());
        const Collider& b = Collider::Of(*contact->GetFixtureB());
        // Noted in both directions, since each side hears about the other.
        NoteContact(a, b);
        NoteContact(b, a);
    }
}

void Physics::NoteContact(const Collider& collider, const Collider& other) {
    const bool isTrigger = collider.isTrigger || other.isTrigger;
    touches_->Note(collider.object(), other.owner(), isTrigger);
    // A collider on a child reports to the child and to the body's object; where both are the same
    // object, one note is enough.
    if (&collider.owner() != &collider.object()) touches_->Note(collider.owner(), other.owner(), isTrigger);
}

}  // namespace vask
