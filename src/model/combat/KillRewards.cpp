/*
 * Works out what a kill yields: experience, materials and perhaps a captured pet. Experience runs
 * from KillExp through HeroKillExp to PetKillExp, each building on the one before.
 * BaseCaptureChance must be read before TryCapture, which clears the tenfold flag that it depends
 * on.
 */
#include "model/combat/KillRewards.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "base/math/Random.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

int TableDropAmount(int& tripledOnMap) {
    constexpr int kMostTripledOnMap = 1000;
    // The count rises only for tripled drops; at 1000, or without the material, a drop is single.
    if (tripledOnMap >= kMostTripledOnMap || !hasObtained(Material::TripleDrops)) return 1;
    ++tripledOnMap;
    return 3;
}

}  // namespace

HugeExp KillExp(const EnemyCharacter& species, int64_t level) {
    constexpr double A = 1.1;
    constexpr double B = 0.2;
    // The floor of 1 holds up to level 4; level 10 gives about 12.59 * 0.2 = 2.52.
    const double levelFactor = std::max(1.0, std::pow(static_cast<double>(level), A) * B);
    return HugeExp::Mul(HugeExp::FromLong(species.GetExp()), levelFactor);
}

HugeExp HeroKillExp(HugeExp killExp) {
    return HugeExp::Add(killExp, HugeExp::FromLong(int64_t{10} * count(Material::HeroExp)));
}

HugeExp PetKillExp(HugeExp heroKillExp) {
    return HugeExp::Mul(heroKillExp, 1 + count(Material::PetExp) / 10.0);
}

std::optional<Material> RareDrop(double roll) {
    // The rarest comes first because the ranges nest: 0.00005 is also below 0.01, but must give
    // RareDrop3.
    if (roll < 0.000001) return Material::RareDrop4;
    if (roll < 0.0001) return Material::RareDrop3;
    if (roll < 0.001) return Material::RareDrop2;
    if (roll < 0.01) return Material::RareDrop1;
    return std::nullopt;
}

std::vector<MaterialDrop> RollDrops(const EnemyCharacter& species, bool isOverKilled, float dropChance,
                                    int& tripledOnMap) {
    Random& random = GameRandom::Get();
    std::vector<MaterialDrop> drops;
    if (isOverKilled) drops.push_back({species.OverKillSozai});
    if (const auto rare = RareDrop(random.DoubleValue())) drops.push_back({MaterialNumber(*rare)});
    // The over-kill and rare materials are already in the list, so failing this roll loses the
    // table drops alone.
    if (!random.Chance(dropChance * species.DropRate)) return drops;

    std::array<int, 8> dropBuffer{};
    const int drawn = EnemyCharacter::LotteryDrop(species.GetDropArray(), dropBuffer);
    // Each drop asks for its own tripling, so the allowance can run out partway through.
    for (const int number : std::span(dropBuffer).first(drawn))
        drops.push_back({number, TableDropAmount(tripledOnMap)});
    return drops;
}

float BaseDropChance(const EnemyCharacter& species) {
    return species.DropRate * 0.01f;
}

float BaseCaptureChance(const EnemyCharacter& species) {
    // `PetRate` is a percentage: 2 gives 0.02, or 0.2 with the flag set.
    return species.PetRate * (CurrentSlot().isGetPet10 ? 10.0f : 1.0f) / 100;
}

bool TryCapture(int speciesNum, float chance) {
    SaveSlot& slot = CurrentSlot();
    int& getCount = slot.enemySaveDataList[speciesNum].getCount;
    if (count(Material::Capture) <= 0 && !slot.isGettingPet) return false;
    if (getCount >= ResourcesMaster::MAX_PET_GOSEI) return false;

    // The tenfold chance is spent by the attempt, even a failed one, but not by the refusals
    // above.
    slot.isGetPet10 = false;
    // `isGettingPet` makes the capture certain whatever the roll, and is cleared below once used.
    if (!GameRandom::Get().Chance(chance) && !slot.isGettingPet) return false;

    slot.isGettingPet = false;
    ++slot.kiroku.monsterGetCount;
    ++getCount;
    return true;
}

}  // namespace vask
