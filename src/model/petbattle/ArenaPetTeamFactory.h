#pragma once

#include <string>
#include <vector>

#include "protocol/PetBattleData.h"

namespace vask {

/// One fighter to place on the field.
struct ArenaPetSnapshot {
    std::string ownerId;
    std::string ownerName;
    int teamId = 0;  ///< 0: the player; 1: the opponent.
    PetBattleUnitData unitData;
};

/// Turns a team into the fighters of one side.
struct ArenaPetTeamFactory {
    /// How many places of a team take part in a fight.
    static constexpr int kFightingPlaces = 3;

    /// The pets of the first `maxPetCount` places. Later pets do not move up into empty ones.
    static std::vector<ArenaPetSnapshot> CreateFromPetBattleData(const PetBattleData& battleData, int teamId,
                                                                 int maxPetCount);
};

}  // namespace vask
