#include "field/fighter/Walker.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "field/hero/Hero.h"

namespace vask {
namespace {

constexpr float kHopSeconds = 0.28f;
constexpr float kHopHeight = 0.4f;
constexpr float kLungeSeconds = 0.18f;
constexpr float kLungeLength = 0.9f;
constexpr float kRoomShare = 0.5f;  ///< Of the picture's width: neighbours stand side by side, their gauges apart.
constexpr float kHeroRoom = 1.0f;   ///< The hero keeps this much to himself; no pet shoulders him.
// Who stands in front of the hero, lower on the screen, keeps this many times further off.
constexpr float kHeroFrontStretch = 2;
constexpr float kShoulderSpeed = 8;  ///< Units a second: how fast one steps aside, so that a crowd parts smoothly.
constexpr float kSameSpot = 1e-4f;

/// 0 at both ends and 1 half way.
float Arc(float t) {
    return 4 * t * (1 - t);
}

}  // namespace

Walker::~Walker() {
    std::erase(crowd_, this);
    neighbours_.Forget();
}

void Walker::Init(SceneObject& body, SpriteRenderer& picture, int side) {
    if (picture_ != &picture) pictureRest_ = picture.object().localPosition;
    body_ = body;
    picture_ = picture;
    position_ = body.position();
    std::erase(crowd_, this);
    neighbours_.Forget();
    side_ = side;
    serial_ = ++nextSerial_;
    room_ = side == kAlone ? 0 : kRoomShare * picture.sprite.size().x / kPixelsPerUnit;
    if (room_ > 0) crowd_.push_back(this);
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

bool Walker::isStanding() const {
    return body_ && body_->isShown() && !body_->IsBeingDestroyed();
}

void Walker::MakeRoom() {
    if (room_ <= 0 || isRooted_ || !isStanding()) return;
    Vec2 push;
    // `aside` is the way out of one who stands on the very same spot: the same every time, and the other's opposite.
    // `stretch` lengthens the room below the other, where one would stand in front of him.
    const auto shoulder = [&](Vec2 other, float room, float share, Vec2 aside, float stretch = 1) {
        const Vec2 away = position_ - other;
        const Vec2 measured{away.x, away.y < 0 ? away.y / stretch : away.y};
        const float distance = measured.Length();
        if (distance >= room) return;
        push += (distance > kSameSpot ? away.Normalized() : aside) * ((room - distance) * share);
    };
    neighbours_.Gather(Clock::Get().frame(), crowd_);
    neighbours_.ForEachNear(position_, room_ + neighbours_.widest(), [&](const Walker& other) {
        if (&other == this || other.side_ != side_) return;
        shoulder(other.position_, room_ + other.room_, 0.5f, Vec2{serial_ < other.serial_ ? -1.f : 1.f, 0});
    });
    // Only his own step out of the hero's way: a foe kept off would stand out of its reach of him, and he of his.
    if (side_ == kPets && Hero::Instance && Hero::Instance->object().isShown()) {
        shoulder(Hero::Instance->object().position(), room_ + kHeroRoom, 1, Vec2{1, 0}, kHeroFrontStretch);
    }
    const float most = kShoulderSpeed * DeltaTime();
    if (push.SquaredLength() > most * most) push = push.Normalized() * most;
    if (push.SquaredLength() > 0) PlaceAt(position_ + push);
}

void Walker::Animate() {
    MakeRoom();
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
