#pragma once

#include "base/Fields.h"
#include "model/reward/TreasureType.h"

namespace vask {

/// One candidate for a reward.
struct TreasureSet {
    TreasureType type = TreasureType::Sozai;
    int contentId = 0;  ///< The row in the table of that kind. Money has none.
    int amount = 1;
    bool isRareEffect = false;
    float probabilityPercent = 0;  ///< A weight among its fellows, which need not add up to 100.

    FIELDS(type, contentId, amount, isRareEffect, probabilityPercent)
};

}  // namespace vask
