#pragma once

#include <string>

#include "protocol/PetBattleData.h"

namespace vask {

struct PetBattleMatchEntry;

/// What a team's card shows.
struct PetBattlePlayerResult {
    std::string userName;
    std::string userId;
    int rank = 0;
    int myImage = 0;  ///< The hero's skin.
    PetBattleData battleData;

    /// Name and rank are those of the first slot, which alone competes; skin and pets those of the slot in play.
    static PetBattlePlayerResult OfPlayer();
    static PetBattlePlayerResult OfOpponent(const PetBattleMatchEntry& entry);
};

}  // namespace vask
