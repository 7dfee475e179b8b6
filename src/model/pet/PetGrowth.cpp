#include "model/pet/PetGrowth.h"

#include <algorithm>
#include <utility>

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

int UsableSeeds(const EnemySaveData& pet, int stat, int64_t step) {
    const int64_t room = int64_t{ResourcesMaster::GetPetMaxSeed()} - pet.seedRateList.at(stat);
    const int64_t held = count(SeedMaterial(stat));
    return static_cast<int>(std::max<int64_t>(std::min({step, room, held}), 0));
}

void FeedSeeds(EnemySaveData& pet, int stat, int64_t step) {
    const int seeds = UsableSeeds(pet, stat, step);
    pet.seedRateList.at(stat) += seeds;
    CurrentSozai(SeedMaterial(stat)).DecAmount(seeds);
    CurrentSlot().kiroku.petKyokaCount += seeds;
}

void RefundSeeds(EnemySaveData& pet, int stat) {
    // Even a gain of nothing would mark the seed as obtained.
    const int seeds = std::exchange(pet.seedRateList.at(stat), 0);
    if (seeds > 0) CurrentSozai(SeedMaterial(stat)).AddAmount(seeds);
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
