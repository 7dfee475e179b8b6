#pragma once

#include <cstdint>

#include "base/math/Saturate.h"

namespace vask {

inline constexpr int kFirstPrisonLevel = 10'000;

/// The level of the monsters one floor further up the prison tower.
constexpr int NextPrisonLevel(int level, int boostersHeld) {
    return ToInt32(int64_t{level} + 1'000 + int64_t{100} * boostersHeld);
}

}  // namespace vask
