/*
 * Sets an arena match's length and speed, decides it when time runs out and settles the bet. The
 * winner on time comes from totals per team, compared by one sortable pair. Settling writes
 * straight to the current slot's records and coins.
 */
#include "model/arena/ArenaMatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "base/math/Saturate.h"
#include "model/save/Current.h"

namespace vask {
namespace {

// Standing negates the HP share so that more HP sorts first: 50 of 100 gives -0.5, ahead of -0.4.
struct TeamTotals {
    double hp = 0;
    double maxHP = 0;
    double levels = 0;
    int members = 0;

    /// The least is the best.
    std::pair<double, double> Standing() const { return {maxHP > 0 ? -hp / maxHP : 0, levels / members}; }
};

}  // namespace

float ArenaMatchSeconds(int storyRank) {
    // Rank 2 gives 50 seconds, and from rank 6 on it stays at 30.
    return std::max(30.0f, 60 - 5 * static_cast<float>(storyRank));
}

float ArenaTimeScale() {
    return 1 + 0.001f * static_cast<float>(count(Material::ArenaSpeed));
}

std::string FormatCentiseconds(float seconds) {
    const float shown = std::max(0.0f, seconds);
    const float whole = std::floor(shown);
    return fmt::format("{:02}'{:02}", ToInt32(whole), ToInt32((shown - whole) * 100));
}

int ArenaWinnerOnTime(std::span<const ArenaSurvivor> survivors, std::span<const ArenaEntry> entries) {
    if (survivors.empty()) return entries.empty() ? 0 : std::ranges::min(entries, {}, &ArenaEntry::teamId).teamId;

    // Ordered by team id, so that on a full tie the search below returns the lowest id.
    std::map<int, TeamTotals> teams;
    for (const ArenaSurvivor& survivor : survivors) {
        TeamTotals& team = teams[survivor.teamId];
        team.hp += static_cast<double>(survivor.hp);
        team.maxHP += static_cast<double>(survivor.maxHP);
        team.levels += static_cast<double>(survivor.level);
        ++team.members;
    }
    return std::ranges::min_element(teams, {}, [](const auto& team) { return team.second.Standing(); })->first;
}

ArenaPayout SettleArenaBet(bool hasWon, int64_t odds) {
    Kiroku& records = CurrentSlot().kiroku;
    ++records.arenaPlayCount;
    records.arenaCurrentRenzokuCount = hasWon ? records.arenaCurrentRenzokuCount + 1 : 0;
    // Must follow the update of the current streak, or the best would miss this win.
    records.arenaRenzokuWinCount = std::max(records.arenaRenzokuWinCount, records.arenaCurrentRenzokuCount);
    if (!hasWon) return {};

    const bool isDoubled = hasObtained(Material::DoublePayout);
    // Saturates so that doubling very large odds cannot overflow.
    const int64_t coins = isDoubled ? SaturatingMul(odds, 2) : odds;
    CurrentSlot().AddArenaCoin(coins);
    return {coins, isDoubled};
}

}  // namespace vask
