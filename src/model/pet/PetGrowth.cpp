/*
 * Moves seeds between the player's stock and a pet's bonus for one stat, and carries out rebirths.
 * Feeding is limited by `UsableSeeds` and refunding by the room left in the stock. `RebirthPet`
 * checks nothing itself, so `IsReadyForRebirth` and `CanPayForPetRebirth` belong before it.
 */
#include "model/pet/PetGrowth.h"

#include <algorithm>

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

int UsableSeeds(const EnemySaveData& pet, int stat, int64_t step) {
    const int64_t room = int64_t{ResourcesMaster::GetPetMaxSeed()} - pet.seedRateList.at(stat);
    const int64_t held = count(SeedMaterial(stat));
    // A step of 100 with room for 30 and 12 seeds in hand gives 12. The floor of 0 covers a bonus
    // already above its cap, where the negative room would otherwise turn feeding into taking
    // away.
    return static_cast<int>(std::max<int64_t>(std::min({step, room, held}), 0));
}

void FeedSeeds(EnemySaveData& pet, int stat, int64_t step) {
    const int seeds = UsableSeeds(pet, stat, step);
    pet.seedRateList.at(stat) += seeds;
    CurrentSozai(SeedMaterial(stat)).DecAmount(seeds);
    CurrentSlot().kiroku.petKyokaCount += seeds;
}

int RefundSeeds(EnemySaveData& pet, int stat) {
    const Material seed = SeedMaterial(stat);
    // Held at 0 for a stock above its maximum, since `std::clamp` below needs an upper bound that
    // is not under the lower one.
    const int room = std::max(ResourcesMaster::GetSozaiMaxAmount(MaterialNumber(seed)) - count(seed), 0);
    int& bonus = pet.seedRateList.at(stat);
    const int seeds = std::clamp(bonus, 0, room);
    // Even a gain of nothing would mark the seed as obtained.
    if (seeds == 0) return 0;
    bonus -= seeds;
    CurrentSozai(seed).AddAmount(seeds);
    return seeds;
}

bool IsReadyForRebirth(const EnemySaveData& pet, int level) {
    return level >= kPetRebirthLevel && pet.getCount == ResourcesMaster::MAX_PET_GOSEI &&
           pet.sengiCount < ResourcesMaster::GetSengiMaxAmount();
}

bool CanPayForPetRebirth() {
    return count(Material::PetRebirth) >= kPetRebirthPrice;
}

void RebirthPet(EnemySaveData& pet) {
    pet.Sengi();
    CurrentSozai(Material::PetRebirth).DecAmount(kPetRebirthPrice);
}

}  // namespace vask
