/*
 * Numbers the game's days and refills a slot's allowances when the day number has grown.
 */
#include "model/save/DailyReset.h"

#include "model/save/SaveSlot.h"

namespace vask {
namespace {

constexpr int64_t kSecondsPerDay = int64_t{24} * 60 * 60;
constexpr int64_t kDayBeginsAt = int64_t{3} * 60 * 60;

constexpr int kDailyMugenEntries = 3;
constexpr int kDailyCrystalPurchases = 50;
constexpr int kDailyArenaDraws = 5;

}  // namespace

int DayIndexAt(int64_t time) {
    // Second 97,199 still gives day 0 and 97,200 gives day 1, since the day turns three hours
    // after midnight.
    return static_cast<int>((time - kDayBeginsAt) / kSecondsPerDay);
}

int64_t StartOfDay(int64_t dayIndex) {
    return dayIndex * kSecondsPerDay + kDayBeginsAt;
}

void RenewDailyLimits(SaveSlot& slot, int today) {
    // The stored day only moves forward, so a clock that is set back refills nothing.
    if (slot.addCheckDay >= today) return;
    slot.addCheckDay = today;
    slot.kakinItemBoughtLimit = kDailyCrystalPurchases;
    RenewMugenEntries(slot);
    RenewArenaLimits(slot);
}

void RenewMugenEntries(SaveSlot& slot) {
    slot.mugenEnableCount = kDailyMugenEntries;
}

void RenewArenaLimits(SaveSlot& slot) {
    slot.arenaPlayLimitCount = kDailyArenaDraws;
    slot.isTodayArenaShopSelected = false;
}

}  // namespace vask
