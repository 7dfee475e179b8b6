#pragma once

#include <algorithm>

#include "base/math/Saturate.h"

namespace vask {

/// The kills that take an accessory from `currentLevel` to the next; at least one.
constexpr int KillsForNextLevel(int currentLevel, int baseKills) {
    return std::max(ToInt32(int64_t{currentLevel} * baseKills), 1);
}

}  // namespace vask
