/*
 * Counts a consumable in and out, holding gains to a fixed cap.
 */
#include "model/save/UseItemSaveData.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"

namespace vask {

void UseItemSaveData::AddAmount(int amount) {
    isGot = true;
    const int sum = ToInt32(int64_t{haveAmount} + amount);
    // The outer `max` keeps a holding that is already above the cap, and lets a negative amount
    // take nothing away.
    haveAmount = std::max(haveAmount, std::min(sum, ResourcesMaster::USE_ITEM_MAX_AMOUNT));
}

void UseItemSaveData::DecAmount(int amount) {
    if (amount <= 0) return;
    haveAmount -= std::min(amount, haveAmount);
    usedAmount = SaturatingAdd(usedAmount, amount);
}

}  // namespace vask
