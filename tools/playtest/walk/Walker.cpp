/*
 * Walks the hero to a point or a named object by tilting the joystick frame by frame. FindHeroPath
 * plans the way for his feet, a Pilot turns its corners into tilts, and WalkTo plans afresh from
 * where he stands each time the Pilot gets stuck. An empty tilt ends the steering, whatever the
 * cause, so WalkTo asks the Pilot whether it was stuck.
 */
#include "playtest/walk/Walker.h"

#include <cmath>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "playtest/Driver.h"
#include "playtest/walk/PathFinder.h"
#include "shell/Shell.h"

namespace vask {
namespace {

// Added to the radius of the feet when planning, so that corners keep a little off the walls.
constexpr float kClearance = 0.1f;
constexpr float kCornerReach = 0.25f;
constexpr float kBrakingDistance = 1;
constexpr float kStuckSeconds = 1.5f;
constexpr int kAttempts = 4;
constexpr float kBumpingDistance = 2.5f;
constexpr float kBumpingSeconds = 2;

/// The shape with which the hero meets walls.
const Collider* HeroFeet(const SceneObject& hero) {
    const std::vector<Collider*> colliders = hero.GetAllBelow<Collider>();
    const auto feet = std::ranges::find(colliders, false, &Collider::isTrigger);
    return feet == colliders.end() ? nullptr : *feet;
}

/// Follows the corners of a path, and gives up when it gets no nearer to the next.
class Pilot {
public:
    Pilot(SceneObject& hero, std::vector<Vec2> corners) : hero_(hero), corners_(std::move(corners)) {}

    bool isStuck() const { return secondsWithoutGain_ > kStuckSeconds; }

    std::optional<Vec2> NextTilt() {
        if (!hero_ || !scene_ || IsFrozen() || isStuck()) return {};
        const Vec2 here = hero_->position();
        while (next_ < corners_.size() && Distance(here, corners_[next_]) <= kCornerReach) {
            ++next_;
            // Distances to the new corner must not be measured against the old one's best, or the
            // hero would seem to gain nothing.
            nearest_ = INFINITY;
        }
        if (next_ == corners_.size()) return {};

        const Vec2 gap = corners_[next_] - here;
        // Any new nearest distance resets the count, so slow progress is not taken for being
        // stuck.
        secondsWithoutGain_ = gap.Length() < nearest_ ? 0 : secondsWithoutGain_ + UnscaledDeltaTime();
        nearest_ = std::min(nearest_, gap.Length());
        // Slows near each corner but never below half tilt: a gap of 0.8 gives 0.8, one of 0.3
        // gives 0.5.
        return gap.Normalized() * std::clamp(gap.Length() / kBrakingDistance, 0.5f, 1.0f);
    }

private:
    Ref<SceneObject> hero_;
    // Taken when the Pilot is made, so that the walk ends once that map is gone.
    Ref<SceneObject> scene_ = Stage::Get().scene();
    std::vector<Vec2> corners_;
    size_t next_ = 0;
    float nearest_ = INFINITY;
    float secondsWithoutGain_ = 0;
};

/// Pushes straight at a body, where the way round the walls stops short of it.
Status BumpInto(Driver& driver, Vec2 place) {
    const Ref<SceneObject> hero = *FindWithTag("Hero");
    float seconds = 0;
    return driver.Steer([&]() -> std::optional<Vec2> {
        // There is no test for arrival: the push ends when the game freezes, the hero is gone or
        // the time is up.
        seconds += UnscaledDeltaTime();
        if (!hero || IsFrozen() || seconds > kBumpingSeconds) return {};
        return (place - hero->position()).Normalized();
    });
}

}  // namespace

std::optional<std::vector<Vec2>> FindHeroPath(Vec2 goal, float reach) {
    const SceneObject* hero = FindWithTag("Hero");
    const Collider* feet = hero ? HeroFeet(*hero) : nullptr;
    if (!feet) return {};

    // The search runs for the centre of the feet, and the corners are shifted back for the hero.
    // With feet 0.3 below him, a corner found at (5.75, 4.7) becomes (5.75, 5).
    const Vec2 offset = feet->object().position() + feet->offset - hero->position();
    auto path = FindPath({hero->position() + offset, goal + offset, feet->radius + kClearance, reach});
    if (path) std::ranges::for_each(*path, [offset](Vec2& corner) { corner -= offset; });
    return path;
}

Status WalkTo(Driver& driver, Vec2 goal, float reach, const std::function<bool()>& shouldStop) {
    if (IsFrozen()) return Fail("the hero cannot walk while the game is stopped");
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::optional<std::vector<Vec2>> path = FindHeroPath(goal, reach);
        if (!path) return Fail("there is no way to ({}, {}) in \"{}\"", goal.x, goal.y, ActiveSceneName());

        Pilot pilot(*FindWithTag("Hero"), std::move(*path));
        const Status steered =
            driver.Steer([&] { return shouldStop && shouldStop() ? std::nullopt : pilot.NextTilt(); });
        // Only being stuck leads to another attempt; arrival, a freeze, a change of map or
        // `shouldStop` ends the walk here.
        if (!steered || !pilot.isStuck()) return steered;
    }
    return Fail("the hero is stuck on the way to ({}, {}) in \"{}\"", goal.x, goal.y, ActiveSceneName());
}

Status WalkTo(Driver& driver, std::string_view objectName) {
    const SceneObject* goal = Stage::Get().scene().Find(objectName);
    if (!goal) return Fail("\"{}\" has no \"{}\"", ActiveSceneName(), objectName);
    const Vec2 place = goal->position();
    if (FindHeroPath(place)) return WalkTo(driver, place);

    // Held from before the walk, since reaching the neighbourhood may already have changed the
    // map, and `place` means nothing on another one.
    const Ref<SceneObject> scene = Stage::Get().scene();
    const Status neared = WalkTo(driver, place, kBumpingDistance);
    return neared && scene && !IsFrozen() ? BumpInto(driver, place) : neared;
}

}  // namespace vask
