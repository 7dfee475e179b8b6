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

}  // namespace vask
