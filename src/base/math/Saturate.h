#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Levels pass 10^8 and stats grow with them, so arithmetic stops at the ends of its type instead of wrapping round.

namespace vask {

inline constexpr int32_t kMinInt32 = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kMaxInt32 = std::numeric_limits<int32_t>::max();
inline constexpr int64_t kMinInt64 = std::numeric_limits<int64_t>::min();
inline constexpr int64_t kMaxInt64 = std::numeric_limits<int64_t>::max();

constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return b < 0 ? kMinInt64 : kMaxInt64;
    return sum;
}

constexpr int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) return b > 0 ? kMinInt64 : kMaxInt64;
    return difference;
}

constexpr int64_t SaturatingMul(int64_t a, int64_t b) {
    int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) return (a < 0) != (b < 0) ? kMinInt64 : kMaxInt64;
    return product;
}

/// Converts toward zero; NaN gives 0.
constexpr int64_t ToInt64(std::floating_point auto value) {
    if (value != value) return 0;  // NOLINT(misc-redundant-expression): NaN, in a way that stays constexpr.
    if (value >= 0x1p63) return kMaxInt64;
    if (value <= -0x1p63) return kMinInt64;
    return static_cast<int64_t>(value);
}

constexpr int32_t ToInt32(std::signed_integral auto value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, kMinInt32, kMaxInt32));
}

/// Converts toward zero; NaN gives 0.
constexpr int32_t ToInt32(std::floating_point auto value) {
    return ToInt32(ToInt64(value));
}

/// The nearest whole number, a tie going to the even one: 2.5 gives 2 and 3.5 gives 4.
template <std::floating_point T>
T RoundHalfEven(T value) {
    return std::nearbyint(value);
}

int64_t RoundToInt64(std::floating_point auto value) {
    return ToInt64(RoundHalfEven(value));
}

int32_t RoundToInt32(std::floating_point auto value) {
    return ToInt32(RoundHalfEven(value));
}

}  // namespace vask
