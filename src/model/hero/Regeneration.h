#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "model/accessory/AccessoryEffectRegistry.h"

namespace vask {

using RegenTickSpec = AccessoryEffectRegistry::RegenTickSpec;

/// Regeneration that is lent to the hero for a while.
struct TempRegen {
    int hpHeal = 0;
    int spHeal = 0;
    float hpRate = 0;
    float spRate = 0;
    float tickSec = std::numeric_limits<float>::infinity();
};

/// How the hero's HP and SP come back over time.
struct Regeneration {
    RegenTickSpec hp;
    RegenTickSpec sp;

    /// Only the HP side grows with the accessories' levels.
    static Regeneration FromAccessories(std::span<const int> accessories);

    /// Amounts add up, and the shortest tick wins.
    void Add(const TempRegen& temp);

    int64_t HpPerTick(int64_t maxHP) const;
    int SpPerTick(int maxSP) const;
};

}  // namespace vask
