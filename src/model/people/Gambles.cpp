/*
 * Plays two even-chance wagers paid in dark coins, one for the slot's gold and one for a pet's
 * rebirth. `PetToGamble` finds the record that `GamblePetRebirth` then changes, so its null must
 * be handled in between.
 */
#include "model/people/Gambles.h"

#include "base/math/Random.h"
#include "model/save/Current.h"

namespace vask {
namespace {

bool Toss(int stake, Random& random) {
    // The stake goes before the draw, whichever way that falls.
    CurrentSozai(Material::DarkCoin).DecAmount(stake);
    return random.Chance(0.5);
}

}  // namespace

bool GambleGold(Random& random) {
    SaveSlot& slot = CurrentSlot();
    const bool isWon = Toss(kGoldGambleStake, random);
    if (isWon) {
        slot.AddGold(slot.gold());
    } else {
        slot.DecGold(slot.gold());
    }
    return isWon;
}

EnemySaveData* PetToGamble() {
    const int species = CurrentPreset().setPetList.front();
    auto& records = CurrentSlot().enemySaveDataList;
    if (species < 0 || species >= std::ssize(records)) return nullptr;
    // Points into the slot's own list, so a win or loss changes the save directly.
    return records[species].sengiCount > 0 ? &records[species] : nullptr;
}

bool GamblePetRebirth(EnemySaveData& pet, Random& random) {
    const bool isWon = Toss(kPetGambleStake, random);
    if (isWon) {
        pet.Sengi();
    } else {
        pet.DecSengi();
    }
    return isWon;
}

}  // namespace vask
