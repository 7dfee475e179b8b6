/*
 * Moves a body by the joystick in the fixed update and picks the matching sprite in the frame
 * update. `OnCreate` disables the component if a part is missing, so the updates use the
 * references untested.
 */
#include "app/Stroller.h"

#include <array>
#include <cmath>

#include "engine/scene/Clock.h"

namespace vask {
namespace {

constexpr size_t kFramesPerFacing = 3;
constexpr size_t kSheetFrames = 4 * kFramesPerFacing;
constexpr size_t kStandingFrame = 1;
constexpr std::array<size_t, 4> kWalkCycle{0, kStandingFrame, 2, kStandingFrame};
constexpr float kCycleLength = 4;  ///< Units walked in two steps.

}  // namespace

Stroller::Facing Stroller::FacingOf(Vec2 direction) {
    // An exact diagonal counts as vertical.
    if (std::abs(direction.x) > std::abs(direction.y)) return direction.x < 0 ? Facing::Left : Facing::Right;
    return direction.y < 0 ? Facing::Down : Facing::Up;
}

void Stroller::OnCreate() {
    if (figure) frames_ = Sprite::LoadSheet(figure->sprite.path());
    if (joystick && body && frames_.size() == kSheetFrames) return;
    LogError("a Stroller needs a joystick, a body and a figure with a walking sheet");
    SetEnabled(false);
}

void Stroller::OnFixedUpdate() {
    body->MoveTo(body->position() + joystick->direction() * (speed * FixedDeltaTime()));
}

void Stroller::OnUpdate() {
    const Vec2 direction = joystick->direction();
    size_t frame = kStandingFrame;
    if (direction == Vec2{}) {
        cycle_ = 0;
    } else {
        facing_ = FacingOf(direction);
        // At full deflection, speed 9 and 60 frames a second, a frame adds 9 / 60 / 4 = 0.0375.
        // `fmod` keeps the share below 1, so the index below is at most 3: 0.6 gives 2.4, thus
        // entry 2.
        cycle_ = std::fmod(cycle_ + direction.Length() * speed * DeltaTime() / kCycleLength, 1.0f);
        frame = kWalkCycle[static_cast<size_t>(cycle_ * kWalkCycle.size())];
    }
    // `facing_` outlasts a stop, so the figure stands facing its last way. Left with frame 2 is 1
    // * 3 + 2 = 5.
    figure->sprite = frames_[static_cast<size_t>(facing_) * kFramesPerFacing + frame];
}

}  // namespace vask
