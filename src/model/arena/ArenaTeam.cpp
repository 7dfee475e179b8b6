/*
 * Rates an arena team's strength from the species table, and turns a team id into its letter and
 * colour.
 */
#include "model/arena/ArenaTeam.h"

#include <algorithm>
#include <cstdlib>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"

namespace vask {

int64_t ArenaTeam::GetTeamTotalStatus() const {
    if (members.empty()) return addAmount;

    int64_t total = 0;
    for (const ArenaEntry& member : members) {
        const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(member.saveNumber);
        // A species that the table lacks adds nothing here, yet still counts as a member when the
        // rate is picked.
        if (species) total = SaturatingAdd(total, species->GetTotalStatus());
    }
    // The return for an empty team keeps this index from wrapping below 0. Two members with 1000
    // in total give 1.2 * 1000 + 100 = 1300.
    const float rate = addAmountRateList[std::min(members.size(), addAmountRateList.size()) - 1];
    return ToInt64(rate * static_cast<float>(total) + static_cast<float>(addAmount));
}

std::string_view ArenaTeamName(int teamId) {
    constexpr std::array<std::string_view, 3> kNames{"A", "B", "C"};
    return teamId >= 0 && teamId < std::ssize(kNames) ? kNames[static_cast<size_t>(teamId)] : "";
}

Color ArenaTeamColor(int teamId) {
    constexpr std::array teamColors{Color{1, 0, 0, 1}, Color{0, 0, 1, 1}, Color{0, 1, 0, 1}};
    return teamColors[static_cast<size_t>(std::abs(teamId % std::ssize(teamColors)))];
}

}  // namespace vask
