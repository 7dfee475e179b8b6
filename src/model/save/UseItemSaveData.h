#pragma once

#include <cstdint>

#include "base/Fields.h"

namespace vask {

/// How many of one consumable item a slot holds, and has used and bought.
struct UseItemSaveData {
    bool isGot = false;  ///< Ever obtained.
    int haveAmount = 0;
    int64_t usedAmount = 0;
    int buyAmount = 0;

    FIELDS(isGot, haveAmount, usedAmount, buyAmount)

    void AddAmount(int amount);

    /// Uses items up.
    void DecAmount(int amount);
};

}  // namespace vask
