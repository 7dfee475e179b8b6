#pragma once

#include "base/Fields.h"
#include "model/reward/TreasureType.h"

namespace vask {

/// An amount of one thing, as a price or a reward.
struct NeedSozaiSet {
    TreasureType tradeType = TreasureType::Sozai;
    int targetNum = -1;  ///< The row in the table of that kind. A negative one marks an empty entry.
    int amount = 1;

    FIELDS(tradeType, targetNum, amount)
};

}  // namespace vask
