#include "field/fighter/Walker.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

constexpr float kHopSeconds = 0.28f;
constexpr float kHopHeight = 0.4f;
constexpr float kLungeSeconds = 0.18f;
constexpr float kLungeLength = 0.9f;

/// 0 at both ends and 1 half way.
float Arc(float t) {
    return 4 * t * (1 - t);
}

}  // namespace

void Walker::Init(SceneObject& body, SpriteRenderer& picture) {
    if (picture_ != &picture) pictureRest_ = picture.object().localPosition;
    body_ = body;
    picture_ = picture;
    position_ = body.position();
}

void Walker::PlaceAt(Vec2 point) {
    position_ = point;
    body_->SetPosition(point);
}

void Walker::Face(Vec2 point) {
    picture_->flipX = point.x < position_.x;
}

void Walker::StepTowards(Vec2 point, float speed) {
    if (speed <= 0) return;
    PlaceAt(MoveTowards(position_, point, speed * DeltaTime()));
    hasStepped_ = true;
}

bool Walker::Chase(Vec2 point, float speed, float stopDistance) {
    Face(point);
    if (IsWithin(point, stopDistance)) return true;
    StepTowards(point, speed);
    return false;
}

void Walker::Lunge(Vec2 point) {
    if (lungeLeft_ > 0) return;
    lungeDirection_ = (point - position_).Normalized();
    lungeLeft_ = 1;
}

void Walker::Animate() {
    // A hop that has begun is finished, so that a walker who stops lands instead of snapping down.
    const bool isHopping = std::exchange(hasStepped_, false) || hop_ > 0;
    if (!isHopping && lungeLeft_ == 0) return;

    if (isHopping) hop_ += DeltaTime() / kHopSeconds;
    if (hop_ >= 1) hop_ = 0;
    lungeLeft_ = std::max(0.0f, lungeLeft_ - DeltaTime() / kLungeSeconds);
    picture_->object().localPosition =
        pictureRest_ + Vec2{0, kHopHeight * Arc(hop_)} + lungeDirection_ * (kLungeLength * Arc(lungeLeft_));
}

}  // namespace vask
