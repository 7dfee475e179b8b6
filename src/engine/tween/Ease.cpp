/*
 * Turns a share of time into a share of change by one formula for each easing; nothing clamps the
 * time.
 */
#include "engine/tween/Ease.h"

namespace vask {
namespace {

float Square(float x) {
    return x * x;
}
float Cube(float x) {
    return x * x * x;
}

float OutBack(float time) {
    constexpr float kPull = 1.70158f;  // Overshoots by a tenth.
    // At 0 this is 1 - 2.70158 + 1.70158 = 0, and at 1 both powers vanish and leave 1.
    return 1 + (kPull + 1) * Cube(time - 1) + kPull * Square(time - 1);
}

/// A ball dropped onto 1 that bounces three times, each time half as long.
float OutBounce(float time) {
    // The first fall takes 1 unit, the bounces 1, 0.5 and 0.25. The first bounce dips to 0.75 at
    // 1.5 units.
    constexpr float kFallsInAll = 2.75f;
    const float falls = time * kFallsInAll;
    if (falls < 1) return Square(falls);
    if (falls < 2) return 1 - Square(0.5f) + Square(falls - 1.5f);
    if (falls < 2.5f) return 1 - Square(0.25f) + Square(falls - 2.25f);
    return 1 - Square(0.125f) + Square(falls - 2.625f);
}

}  // namespace

float Evaluate(Ease ease, float time) {
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::InQuad:
            return Square(time);
        case Ease::OutQuad:
            return 1 - Square(1 - time);
        case Ease::InOutQuad:
            // Both halves give 0.5 at half time, so they join without a jump.
            return time < 0.5f ? 2 * Square(time) : 1 - 2 * Square(1 - time);
        case Ease::InCubic:
            return Cube(time);
        case Ease::InOutQuart:
            return time < 0.5f ? 8 * Square(Square(time)) : 1 - 8 * Square(Square(1 - time));
        case Ease::OutBack:
            return OutBack(time);
        case Ease::OutBounce:
            return OutBounce(time);
    }
    return time;
}

}  // namespace vask
