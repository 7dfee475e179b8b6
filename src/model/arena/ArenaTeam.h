#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/math/Color.h"

namespace vask {

/// A request for fighters of one species.
struct ArenaEntry {
    int saveNumber = 0;
    int64_t level = 1;
    int teamId = 0;
    int amount = 1;
};

/// One of the sides that the player can back.
struct ArenaTeam {
    static constexpr int kNone = -1;  ///< In place of a team's id.
    static constexpr int kMaxMembers = 4;
    /// What the members' stats count for, by their number: a lone fighter is worth more than its share of a crowd.
    static constexpr std::array<float, kMaxMembers> addAmountRateList{1.3f, 1.2f, 1.1f, 1.0f};

    int teamId = 0;
    std::vector<ArenaEntry> members;
    float winRate = 1;
    int betAmount = 0;    ///< 1 once it has been backed.
    int64_t odds = 0;     ///< The coins that its win pays.
    int addAmount = 100;  ///< The flat part of its strength.

    /// Its strength as the odds see it, which leaves out the levels.
    int64_t GetTeamTotalStatus() const;
};

/// "A", "B" or "C"; empty for any other id.
std::string_view ArenaTeamName(int teamId);

/// Red, blue and green in turn.
Color ArenaTeamColor(int teamId);

}  // namespace vask
