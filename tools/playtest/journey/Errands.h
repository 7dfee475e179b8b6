#pragma once

#include <span>

#include "base/Result.h"
#include "model/StatusType.h"

namespace vask {

class Driver;

/// Where a seasoned player's points go, round and round.
inline constexpr std::array kSeasonedBuild{StatusType::ATK, StatusType::VIT, StatusType::ATK, StatusType::SPD,
                                           StatusType::VIT};

/// Does in the menus whatever has become worth doing: spends stat points round `build`, upgrades what is worn, changes
/// to better equipment, accessories and magic, and summons the pets.
Status RunErrands(Driver& driver, std::span<const StatusType> build);
/// Calls out a pet that is not out, by its button at the foot of the screen.
Status SummonPets(Driver& driver);

}  // namespace vask
