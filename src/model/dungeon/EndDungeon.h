#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace vask {

class Random;
struct SaveSlot;

/// The end dungeon's chests pass over a treasure of which the hero holds more than this.
inline constexpr int kEndTreasureMostHeld = 999'999;

/// The most of one such treasure that a chest outside the dungeon holds.
inline constexpr int kLargestTreasureHandful = 10;

/// The floors that a cleared floor is worth, and those that a fallen golem lets the hero leap, with the boosters held.
int EndFloorsPerClear();
int EndFloorsPerLeap();

/// Raises the slot's record of the deepest floor to `floor`.
void RecordEndDepth(SaveSlot& slot, int64_t floor);

/// The floor that a fallen golem sends the hero on to.
int64_t LeapEndFloor(int64_t floor);

/// Where the short cut comes out for a hero with that record.
int64_t EndShortCutFloor(int64_t deepestFloor);

/// The hall in which a floor is played.
std::string_view DrawEndScene(int64_t floor, Random& random);

/// The level of a floor's ordinary monsters, and of the guards that the map names.
int64_t EndEnemyLevel(int64_t floor);
int64_t EndGuardLevel(int64_t floor);

/// Whether guards that keep to the multiples of `period` stand on that floor. -1 means every floor, and so does 0,
/// of which no floor is a multiple.
bool EndGuardsOnFloor(int64_t floor, int period);

/// The species that the dungeon allows and the hero has defeated, in table order.
std::vector<int> DefeatedEndSpecies();

/// One of `species`; when there are none, the first that the end dungeon allows.
int DrawDungeonSpecies(std::span<const int> species, Random& random);

/// The rare monster that a roll from 0 to 1 calls up on that floor; -1 for none.
int RareEndSpecies(int64_t floor, float roll);

/// One of the dungeon's treasures that the hero has had before and holds at most `mostHeld` of.
int DrawEndTreasure(int mostHeld, Random& random);
int EndTreasureAmount(int64_t floor);

}  // namespace vask
