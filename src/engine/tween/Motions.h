#pragma once

#include <functional>

#include "base/math/Color.h"
#include "base/math/Vec2.h"
#include "engine/tween/Motion.h"
#include "engine/tween/Sequence.h"

// Every kind of motion. Positions, scales and angles are local to the object's parent.
//
//     fadeTween = FadeTo(*highlight, 0, 0.1f).Endless(Loop::Yoyo).Play(this);

namespace vask {

class SceneObject;

/// Moves one field of the target from wherever it stands when the motion begins to `end`.
template <class Value>
Motion ChangeTo(const Tracked& target, Value& field, std::type_identity_t<Value> end, float seconds) {
    return Motion(&target, seconds, [&field, end] {
        return
            [&field, start = field, end](float progress) { field = progress == 1 ? end : Lerp(start, end, progress); };
    });
}

/// Hands every value between two numbers to `show`. In double precision, since it also counts hit points.
Motion Count(double start, double end, float seconds, std::function<void(double)> show);

Motion MoveTo(SceneObject& object, Vec2 end, float seconds);
Motion MoveXTo(SceneObject& object, float x, float seconds);
Motion MoveYTo(SceneObject& object, float y, float seconds);
Motion MoveBy(SceneObject& object, Vec2 offset, float seconds);
/// Hops along y and lands where it started.
Motion Jump(SceneObject& object, float height, float seconds);

Motion ScaleTo(SceneObject& object, Vec2 end, float seconds);
Motion ScaleTo(SceneObject& object, float end, float seconds);
Motion RotateTo(SceneObject& object, float degrees, float seconds);

/// For any component with a public `color`.
template <class Tinted>
Motion TintTo(Tinted& target, Color end, float seconds) {
    return ChangeTo(target, target.color, end, seconds);
}

template <class Tinted>
Motion FadeTo(Tinted& target, float alpha, float seconds) {
    return ChangeTo(target, target.color.a, alpha, seconds);
}

struct PunchStyle {
    int vibrato = 10;      ///< Swings a second.
    float elasticity = 1;  ///< How far it swings back past its rest, from 0 to 1.
};

/// Knocks the scale out by `punch` and lets it spring back.
Motion PunchScale(SceneObject& object, Vec2 punch, float seconds, PunchStyle style = {});

struct ShakeStyle {
    float strength = 1;     ///< Length of the first jolt.
    int vibrato = 10;       ///< Jolts a second.
    float randomness = 90;  ///< Degrees by which a jolt may stray from the opposite of the last.
    bool isFading = true;
};

/// Jolts the object about. It adds to whatever else moves the object, other shakes included.
Motion Shake(SceneObject& object, float seconds, ShakeStyle style);

}  // namespace vask
