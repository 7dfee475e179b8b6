/*
 * Works out where the end dungeon takes the hero and which halls, monsters and treasures wait
 * there, from the floor number, the materials held, the save and the resource tables. Randomness
 * comes from the caller, as a generator or as a finished roll. Floors are 64-bit, so sums and
 * products that could leave that range go through the saturating helpers.
 */
#include "model/dungeon/EndDungeon.h"

#include <algorithm>
#include <cmath>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int64_t kLevelsPerFloor = 100;
constexpr int64_t kShallowLevelBonus = 10'000;
constexpr int64_t kGuardLevelBonus = 9'900;

constexpr int64_t kGolemPeriod = 100;
constexpr int64_t kMilestonePeriod = 10'000;
constexpr int64_t kShortCutMargin = 100'000;
constexpr double kTreasureRoomChance = 0.01;
constexpr int64_t kLargestTreasure = 10'000;

struct RareSpecies {
    int species;
    float firstChance;
};
constexpr RareSpecies kRareSpecies[] = {{222, 0.0001f}, {221, 0.001f}, {220, 0.01f}};
constexpr int64_t kRareDoublingPeriod = 100'000;
constexpr float kHighestRareChance = 0.03f;

bool IsAllowed(const EnemyCharacter& species) {
    return species.IsMugenEnd == 1;
}

}  // namespace

int EndFloorsPerClear() {
    return count(Material::EndDungeonFloorStep) + 1;
}

int EndFloorsPerLeap() {
    // One short of a whole period: the floor's own clearing makes up the rest, and so ends on the next golem.
    return ToInt32(kGolemPeriod * count(Material::EndDungeonSkip) + kGolemPeriod - 1);
}

void RecordEndDepth(SaveSlot& slot, int64_t floor) {
    slot.mugenMaxLevel = std::max(slot.mugenMaxLevel, floor);
}

// Without skip boosters, golem floor 300 leads to 399, whose clearing at one floor apiece ends on
// 400.
int64_t LeapEndFloor(int64_t floor) {
    return SaturatingAdd(floor, EndFloorsPerLeap());
}

int64_t EndShortCutFloor(int64_t deepestFloor) {
    // A record of 257,000 gives 157,000, cut to 150,000. Below 110,000 the division yields 0 or
    // less, and the hero starts on floor 1.
    return std::max<int64_t>(1, SaturatingSub(deepestFloor, kShortCutMargin) / kMilestonePeriod * kMilestonePeriod);
}

std::string_view DrawEndScene(int64_t floor, Random& random) {
    // The largest period must be tested first, because its multiples are multiples of the smaller
    // ones too.
    if (floor % 1'000'000 == 0) return "MugenEnd1000000";
    if (floor % 100'000 == 0) return "MugenEnd100000";
    if (floor % kMilestonePeriod == 0) return "MugenEnd10000";
    // Golem floors never become treasure rooms, and no chance is drawn for them.
    return floor % kGolemPeriod != 0 && random.Chance(kTreasureRoomChance) ? "MugenEndTreasure" : "MugenEnd";
}

int64_t EndEnemyLevel(int64_t floor) {
    // Floor 1 gives 100 + 10,000 = 10,100; from floor 10,000 on the floor alone counts.
    return SaturatingMul(floor, kLevelsPerFloor) + (floor < kMilestonePeriod ? kShallowLevelBonus : 0);
}

int64_t EndGuardLevel(int64_t floor) {
    return SaturatingAdd(SaturatingMul(floor, kLevelsPerFloor), kGuardLevelBonus);
}

bool EndGuardsOnFloor(int64_t floor, int period) {
    constexpr int kEveryFloor = -1;
    // Zero has to be caught before the remainder, which would divide by it.
    return period == kEveryFloor || period == 0 || floor % period == 0;
}

std::vector<int> DefeatedEndSpecies() {
    const std::vector<EnemyCharacter>& table = ResourcesMaster::Get().enemyTable.All;
    std::vector<int> defeated;
    for (size_t row = 0; row < table.size(); ++row) {
        // Save entries and table rows share their index, so the save list must be at least as long
        // as the table.
        const bool isDefeated = CurrentSlot().enemySaveDataList[row].deathCount > 0;
        if (isDefeated && IsAllowed(table[row])) defeated.push_back(static_cast<int>(row));
    }
    return defeated;
}

int DrawDungeonSpecies(std::span<const int> species, Random& random) {
    if (!species.empty()) return random.Pick(species);
    const std::vector<EnemyCharacter>& table = ResourcesMaster::Get().enemyTable.All;
    const auto first = std::ranges::find_if(table, IsAllowed);
    // Row 0 stands in when the table has no allowed species either.
    return first == table.end() ? 0 : static_cast<int>(first - table.begin());
}

int RareEndSpecies(int64_t floor, float roll) {
    // The chances double every 100,000 floors. On floor 200,000 the factor is 4, the bounds are
    // 0.0004, 0.0044 and, with the last share capped at 0.03, 0.0344; a roll of 0.004 gives
    // species 221.
    const float factor = std::ldexp(1.0f, ToInt32(floor / kRareDoublingPeriod));
    float bound = 0;
    for (const RareSpecies& rare : kRareSpecies) {
        // Capping each share keeps the three together at 9 percent at most, however large the
        // factor grows.
        bound += std::min(factor * rare.firstChance, kHighestRareChance);
        if (roll < bound) return rare.species;
    }
    return -1;
}

int DrawEndTreasure(int mostHeld, Random& random) {
    const SozaiTable& table = ResourcesMaster::Get().sozaiTable;
    std::vector<int> candidates;
    for (int number = 0; number < table.Count(); ++number) {
        const SozaiData& row = *table.Find(number);
        if (row.Category != 0 || row.Release <= 0 || row.IsEndTreasure != 1) continue;
        if (hasObtained(Material{number}) && count(Material{number}) <= mostHeld) candidates.push_back(number);
    }
    return candidates.empty() ? MaterialNumber(Material::DungeonChestFallback) : random.Pick(candidates);
}

int EndTreasureAmount(int64_t floor) {
    // Floor 5,000 gives 150; the cap is reached at floor 990,000.
    return ToInt32(std::min(floor / 100 + 100, kLargestTreasure));
}

}  // namespace vask
