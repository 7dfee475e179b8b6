/*
 * Holds the growth rates and limits that the sums, the display and the parser share. The Scale
 * functions go through Grow, which is linear in the level, and differ in rate, rounding and
 * clamping.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/math/Saturate.h"

// How an effect grows with its accessory's level. A level below 1 counts as 1.

namespace vask::effect_scaling {

inline constexpr float MULT_MIN = -0.9f;
inline constexpr float MULT_MAX = 10000.0f;
inline constexpr float FLAT_PER_LV = 0.1f;
inline constexpr float COEFF_PER_LV = 0.01f;
inline constexpr float TICK_PER_LV = 0.01f;
inline constexpr float HEAL_FLAT_PER_LV = 0.2f;
inline constexpr float kMinTickSeconds = 0.01f;

constexpr float Grow(float value, float perLevel, int level) {
    // Level 1 leaves the value unchanged. A flat 10 at level 6 is 10 * (1 + 0.1 * 5) = 15.
    return value * (1.0f + perLevel * static_cast<float>(std::max(level, 1) - 1));
}

constexpr float ClampMultiplier(float coefficient) {
    return std::clamp(coefficient, MULT_MIN, MULT_MAX);
}

inline int64_t ScaleFlat(int32_t add, int level) {
    return RoundToInt64(Grow(static_cast<float>(add), FLAT_PER_LV, level));
}

inline int32_t ScaleMov(int32_t add, int level) {
    // Movement grows at the coefficients' rate: 10 at level 11 gives 11, where a flat stat would
    // reach 20.
    return RoundToInt32(Grow(static_cast<float>(add), COEFF_PER_LV, level));
}

constexpr float ScaleRate(float rate, int level) {
    return Grow(rate, COEFF_PER_LV, level);
}

/// For a stat's multiplier or final coefficient.
constexpr float ScaleMultiplier(float coefficient, int level) {
    // Clamped after growing, as growth can pass the limit: -0.85 at level 11 would be -0.935 and
    // becomes -0.9.
    return ClampMultiplier(ScaleRate(coefficient, level));
}

constexpr float ScaleHeal(float heal, int level) {
    return Grow(heal, HEAL_FLAT_PER_LV, level);
}

constexpr float ScaleTick(float seconds, int level) {
    // The negative rate shortens ticks. From level 101 the factor is 0 or less, and the minimum
    // keeps the result positive.
    return std::max(kMinTickSeconds, Grow(seconds, -TICK_PER_LV, level));
}

}  // namespace vask::effect_scaling
