/*
 * The vector operations that need a square root or trigonometry, with every length derived from
 * `SquaredLength`.
 */
#include "base/math/Vec2.h"

#include <cmath>
#include <numbers>

namespace vask {

float Vec2::Length() const {
    return std::sqrt(SquaredLength());
}

Vec2 Vec2::Normalized() const {
    constexpr float kShortest = 1e-5f;
    const float length = Length();
    // Dividing by a length of zero would give NaN, so anything this short becomes the zero vector.
    return length > kShortest ? *this / length : Vec2{};
}

Vec2 Vec2::Rotated(float degrees) const {
    const float radians = degrees * (std::numbers::pi_v<float> / 180);
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {x * cosine - y * sine, x * sine + y * cosine};
}

float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float distance) {
    const float remaining = Distance(from, to);
    // The test for 0 matters when `distance` is negative: equal points would otherwise divide by
    // zero.
    return remaining <= distance || remaining == 0 ? to : from + (to - from) * (distance / remaining);
}

}  // namespace vask
