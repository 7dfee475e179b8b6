/*
 * Charges the current hero for entering a pet battle: the battle count goes up even when entry is
 * free, and rank points are taken only for a cost.
 */
#include "model/petbattle/EntryCost.h"

#include <algorithm>

#include "base/math/Saturate.h"

namespace vask {

void EnterPetBattle() {
    HeroSaveData& hero = CurrentHero();
    hero.petBattleCount = ToInt32(int64_t{hero.petBattleCount} + 1);
    const int cost = PetBattleEntryCost();
    if (cost == 0) return;
    // Raising the rank to the cost first keeps it from going below zero: rank 0 at cost 1 gives 1
    // - 1 = 0.
    hero.petBattleRank = std::max(hero.petBattleRank, cost) - cost;
    SaveData::Save();
}

}  // namespace vask
