#pragma once

namespace vask {

class Random;
struct EnemySaveData;

// The stakes, in dark coins.
constexpr int kGoldGambleStake = 3;
constexpr int kPetGambleStake = 10;

/// Takes the stake, and doubles the slot's gold or empties it. True for a win.
bool GambleGold(Random& random);

/// The first pet of the current preset, if it has a rebirth to lose.
EnemySaveData* PetToGamble();

/// Takes the stake, and gives the pet a rebirth or takes one. True for a win.
bool GamblePetRebirth(EnemySaveData& pet, Random& random);

}  // namespace vask
