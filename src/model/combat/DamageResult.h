#pragma once

#include <cstdint>

#include "base/math/Saturate.h"

namespace vask {

/// What one attack came to.
struct DamageResult {
    int64_t damage = 0;  ///< Of one hit.
    bool isDodged = false;
    int damageCount = 0;  ///< How many times the damage is dealt.
    bool isMagic = false;

    void Set(int64_t newDamage, bool newIsDodged, int newDamageCount) {
        damage = newDamage;
        isDodged = newIsDodged;
        damageCount = newDamageCount;
    }

    /// The damage of all hits together.
    int64_t Total() const { return SaturatingMul(damage, damageCount); }
};

}  // namespace vask
