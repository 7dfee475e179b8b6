#pragma once

#include "protocol/PetBattleData.h"

namespace vask {

/// Turns the pets of the slot in play into a pet-battle team.
struct PetBattleDataFactory {
    /// Battles take the first preset, whichever is in use. Pets keep their places; an unknown preset gives no pets.
    static PetBattleData CreateFromCurrentSave(int presetNum = 0);
};

}  // namespace vask
