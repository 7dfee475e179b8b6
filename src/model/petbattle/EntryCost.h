#pragma once

#include "model/save/Current.h"

namespace vask {

/// The rank points that entering a pet battle costs.
inline constexpr int PENA_POINT = 1;

/// The arena coins that make up for an entry after which no opponents were found.
inline constexpr int kNoOpponentCoins = 100;

/// What the slot in play pays.
inline int PetBattleEntryCost() {
    return hasObtained(Material::FreePetBattles) ? 0 : PENA_POINT;
}

/// Counts the battle and takes its cost, whether or not a fight follows.
void EnterPetBattle();

}  // namespace vask
