#pragma once

#include <cstdint>

#include "model/StatusType.h"

// The stat points of the slot in play. Only the allocated ones are stored; the rest follow from the level.

namespace vask {

/// The points that levels alone give: once, and again for each super rebirth.
int64_t LevelStatPoints(int level, int superRebirths);

/// All that a hero of that level has earned, super rebirths and key materials included.
int64_t EarnedStatPoints(int level);

/// Those not yet allocated; never negative.
int64_t FreeStatPoints(int level);

/// How many more points the stat takes.
int64_t RoomForStatPoints(StatusType stat);

void AllocateStatPoints(StatusType stat, int64_t points);

/// Takes back every allocated point, so that all are free again.
void ResetStatPoints();

/// The points set aside for a stat after one press of plus: the step, or all that is still free if that is less, and
/// never past the stat's room.
int64_t PendingAfterRaise(int64_t pending, int64_t step, int64_t stillFree, int64_t room);

/// The same after one press of minus, which stops at none.
int64_t PendingAfterLower(int64_t pending, int64_t step);

}  // namespace vask
