#pragma once

#include <cstdint>

namespace vask {

struct SaveSlot;
struct SoubiData;

/// The weapon of the preset in use; none if the table lacks it.
const SoubiData* CurrentWeapon();

/// Units a second at full deflection of the stick.
float WalkingSpeed(int mov, float itemBonus);

/// Adds one frame's way to the slot's counters; a jump is no walk. Gives whether it used up the move item's bonus.
bool CountWalkedDistance(SaveSlot& slot, float distance);

/// Starts the move item's bonus; false, changing nothing, while one is still on.
bool StartSpeedBonus(SaveSlot& slot);

/// The way the bonus in force has still to go, rounded down.
int64_t SpeedBonusWayLeft(const SaveSlot& slot);

int64_t GoldLostByDeath(int64_t gold);

}  // namespace vask
