#pragma once

#include <cstdint>

#include "model/HugeExp.h"

namespace vask {

/// Where an amount of experience stands on a pet's curve.
struct PetLevelProgress {
    int level = 1;
    HugeExp step;       ///< The experience between this level and the next.
    HugeExp nextTotal;  ///< The total at which the next level is earned, whether or not the cap allows it.
};

/// The experience that a pet needs for each level. Every rebirth makes the curve steeper.
struct PetLevelCurve {
    static constexpr float EXP_RATE = 1.05f;

    int64_t firstExpAmount = 0;
    int sengiCount = 0;

    PetLevelProgress ProgressAt(HugeExp totalExp, int maxLevel) const;
};

}  // namespace vask
