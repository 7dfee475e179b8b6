#pragma once

#include <cstdint>

// The game's day, which begins at 03:00 UTC, and what each new one gives back. Times are Unix seconds.

namespace vask {

struct SaveSlot;

int DayIndexAt(int64_t time);
int64_t StartOfDay(int64_t dayIndex);

/// Fills the slot's daily allowances, unless that was already done today. Unused ones do not add up.
void RenewDailyLimits(SaveSlot& slot, int today);

/// Single allowances, which items give back too.
void RenewMugenEntries(SaveSlot& slot);
void RenewArenaLimits(SaveSlot& slot);

}  // namespace vask
