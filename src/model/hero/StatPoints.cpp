/*
 * Works out how many stat points a hero has earned and how many of them are free, and edits the
 * allocated ones in the slot. The earned total is derived anew on each call from level, super
 * rebirths and materials. The two pending functions touch no save: they do the sums for points
 * chosen but not yet allocated.
 */
#include "model/hero/StatPoints.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int64_t kGiftPerSuperRebirth = 10'000;
constexpr int64_t kPerFlatMaterial = 10'000;

/// Quadratic up to the ninth super rebirth, and flatter from there on.
int64_t SuperRebirthBonus(int superRebirths) {
    constexpr int kLastQuadratic = 9;
    if (superRebirths <= kLastQuadratic) return int64_t{superRebirths} * superRebirths * 300;
    // The tenth super rebirth gives 5,000 * 1 + 30,000 = 35,000, after 24,300 for the ninth. The
    // 25th has 16 beyond, whose fourth root is 2, and so gives 190,000.
    const auto beyond = static_cast<float>(superRebirths - kLastQuadratic);
    return ToInt64(5'000 * (std::pow(beyond, 0.25f) * beyond)) + 30'000;
}

float Held(Material material) {
    return static_cast<float>(count(material));
}

/// In single precision, on whose rounding the points allocated in existing saves rest.
int64_t Scale(float factor, int64_t points) {
    return ToInt64(factor * static_cast<float>(points));
}

}  // namespace

int64_t LevelStatPoints(int level, int superRebirths) {
    if (level < 2) return 0;
    // Integer division raises the points per level every ten levels, for all levels at once. Level
    // 25 gives 24 * (2 + 5) = 168, and 336 with one super rebirth.
    const int64_t once = ToInt32(int64_t{level - 1} * (level / 10 + 5));
    return ToInt32(once + once * superRebirths);
}

int64_t EarnedStatPoints(int level) {
    const int superRebirths = CurrentHero().superTenseiCount;
    int64_t points = LevelStatPoints(level, superRebirths) + SuperRebirthBonus(superRebirths);
    if (hasObtained(Material::StargazerGift)) points += superRebirths * kGiftPerSuperRebirth;

    // The two factors multiply each other: 50 large and 250 small make 1.5 * 1.5 = 2.25. The flat
    // points come after them, so that only the total factor raises those.
    points = Scale((1 + Held(Material::FreePointFactorLarge) / 100) * (1 + Held(Material::FreePointFactorSmall) / 500),
                   points);
    points = SaturatingAdd(points, count(Material::FreePointFlat) * kPerFlatMaterial);
    return Scale(1 + Held(Material::FreePointTotalFactor) * 0.002f, points);
}

int64_t FreeStatPoints(int level) {
    const auto& allocated = CurrentHero().statusPointList;
    // The 64-bit start value makes the whole sum 64-bit; an `int` there could overflow over
    // several large stats.
    const int64_t spent = std::accumulate(allocated.begin(), allocated.end(), int64_t{0});
    return std::max<int64_t>(SaturatingSub(EarnedStatPoints(level), spent), 0);
}

int64_t RoomForStatPoints(StatusType stat) {
    // The save holds 32 bits of each stat, and points beyond them would be lost.
    const int64_t cap = ToInt32(ResourcesMaster::GetMaxFuriwake());
    return std::max<int64_t>(cap - CurrentHero().statusPointList[IndexOf(stat)], 0);
}

void AllocateStatPoints(StatusType stat, int64_t points) {
    int& allocated = CurrentHero().statusPointList[IndexOf(stat)];
    // Neither the free points nor the stat's room is checked here; the caller bounds `points` by
    // both.
    allocated = ToInt32(SaturatingAdd(allocated, points));
}

void ResetStatPoints() {
    CurrentHero().statusPointList.fill(0);
}

int64_t PendingAfterRaise(int64_t pending, int64_t step, int64_t stillFree, int64_t room) {
    // `stillFree` must already leave out what is pending. With 5 pending, a step of 10 and 3 free
    // the result is 8, or 6 if the room is 6.
    return std::min(room, pending + std::min(step, stillFree));
}

int64_t PendingAfterLower(int64_t pending, int64_t step) {
    return std::max<int64_t>(0, pending - step);
}

}  // namespace vask
