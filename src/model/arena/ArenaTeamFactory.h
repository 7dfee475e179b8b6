#pragma once

#include <vector>

#include "model/arena/ArenaTeam.h"

namespace vask {

/// Draws the arena's teams from the species that the player knows.
struct ArenaTeamFactory {
    using ArenaTeam = vask::ArenaTeam;

    /// At least one team, with ids from 0.
    static std::vector<ArenaTeam> GenerateTeams(int teamCount, int minKinds, int maxKinds, float defaultWinRate);
    /// Its members are all of different species.
    static ArenaTeam GenerateTeam(int teamId, int minKinds, int maxKinds, float winRate);

    /// The released species that have been defeated or captured, and the first few in any case.
    static std::vector<int> GetEligibleSaveNumbers();
    /// Every regular species.
    static std::vector<int> GetReleaseOneSaveNumbers();
};

}  // namespace vask
