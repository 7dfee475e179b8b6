/*
 * Keeps a Box2D body and its scene object in step. `Physics` calls `BeforeStep`, steps the world,
 * calls `AfterStep`, and later `Interpolate`. The object's position is both output and input:
 * `shown_` holds what was last written there, so a difference means that someone else moved the
 * object, and `NoticeTeleport` turns that into a teleport.
 */
#include "engine/physics/Body.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

/// Makes the colliders at and below an object look for their body anew.
void RefreshColliders(SceneObject& object) {
    for (Collider* collider : object.GetAllBelow<Collider>()) collider->Refresh();
}

}  // namespace

Vec2 Body::position() const {
    return !body_ || WasMovedFromOutside() ? object().position() : current_;
}

void Body::MoveTo(Vec2 target) {
    if (!body_) return;
    // Comes first because a teleport clears `target_`; noticed later, in `BeforeStep`, it would
    // throw away the new target too.
    NoticeTeleport();
    target_ = target;
}

void Body::Teleport(Vec2 target) {
    target_.reset();
    previous_ = current_ = target;
    ShowAt(target);
    if (body_) body_->SetTransform({target.x, target.y}, 0);
}

void Body::OnEnable() {
    b2BodyDef definition;
    definition.type = isKinematic ? b2_kinematicBody : b2_dynamicBody;
    definition.fixedRotation = true;
    body_ = Physics::Get().world_->CreateBody(&definition);
    Physics::Get().bodies_.push_back(this);
    Teleport(object().position());
    // Colliders built earlier may hang on a ground or on a body further up; refreshed, they find
    // this one when next built.
    RefreshColliders(object());
}

void Body::OnDisable() {
    // The object may be showing an in-between position, so it is left at the true one. The loop
    // then ends because each `Refresh` destroys at least the fixture it was found by.
    if (!WasMovedFromOutside()) ShowAt(current_);
    while (b2Fixture* fixture = body_->GetFixtureList()) Collider::Of(*fixture).Refresh();
    std::erase(Physics::Get().bodies_, this);
    Physics::Get().world_->DestroyBody(std::exchange(body_, nullptr));
}

bool Body::WasMovedFromOutside() const {
    return object().position() != shown_;
}

void Body::NoticeTeleport() {
    if (WasMovedFromOutside()) Teleport(object().position());
}

void Body::ShowAt(Vec2 position) {
    object().SetPosition(position);
    shown_ = object().position();  // Below a parent, rounding can make this differ from what was asked for.
}

void Body::BeforeStep(float seconds) {
    NoticeTeleport();
    // Going from x = 1 to x = 1.5 in 0.02 seconds takes a speed of 25. Without a target the speed
    // is zero, so a push does not outlast its step.
    const Vec2 velocity = (target_.value_or(current_) - current_) / seconds;
    target_.reset();
    body_->SetLinearVelocity({velocity.x, velocity.y});
}

void Body::AfterStep() {
    previous_ = std::exchange(current_, {body_->GetPosition().x, body_->GetPosition().y});
    if (current_ != previous_) ShowAt(current_);
}

void Body::Interpolate(float fraction) {
    if (previous_ == current_) return;
    NoticeTeleport();
    ShowAt(Lerp(current_, previous_, 1 - fraction));
}

}  // namespace vask
