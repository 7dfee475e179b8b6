#pragma once

#include <string>
#include <vector>

#include "base/Result.h"
#include "protocol/ServerRecords.h"

namespace vask {

/// The game's own pet-battle teams, from "house-teams.json" in the assets folder; none without that file.
Result<std::vector<PetBattleEnemyEntry>> ReadHouseTeams(const std::string& assetsFolder);

}  // namespace vask
