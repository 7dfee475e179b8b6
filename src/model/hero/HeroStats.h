#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "model/StatusType.h"

// The hero's stats are never stored: they are worked out from the current slot whenever something in it changes.

namespace vask {

struct BattleStatus;

/// Adds and coefficients that are lent to the hero for a while. A coefficient of 0.1 is +10 %.
struct TempStats {
    std::array<int64_t, kStatusCount> flat{};
    std::array<float, kStatusCount> mult{};
    std::array<float, kStatusCount> final{};
    int64_t movFlat = 0;

    bool Changes(size_t stat) const { return flat[stat] != 0 || mult[stat] != 0 || final[stat] != 0; }
};

/// Sets the seven stats and `mov` from points, materials, equipment, the set bonus, `accessories` and `temp`.
void ComposeHeroStats(BattleStatus& bs, std::span<const int> accessories, const TempStats& temp);

/// One multiplier step: rounded to even, held in single precision, never negative.
int64_t ScaleStat(int64_t stat, float coefficient);

/// What one hit of an enemy costs the hero once the protective material has counted. At least 1.
int64_t ReduceHeroDamage(int64_t damage);

}  // namespace vask
