#pragma once

#include "model/save/Current.h"

namespace vask {

/// The rank points that entering a pet battle costs.
inline constexpr int PENA_POINT = 1;

/// What the slot in play pays.
inline int PetBattleEntryCost() {
    return hasObtained(Material::FreePetBattles) ? 0 : PENA_POINT;
}

}  // namespace vask
