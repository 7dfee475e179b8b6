#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace vask {

class Random;
struct BattleStatus;
struct PetBattleUnitData;

/// What is left of one side of a pet battle.
struct TeamStanding {
    int aliveCount = 0;
    int64_t aliveHpTotal = 0;

    /// Counts one more live fighter.
    void Add(int64_t hp);

    /// Numbers count before HP.
    auto operator<=>(const TeamStanding&) const = default;
};

/// How a pet enters a pet battle, and who wins it.
struct PetFightRules {
    static constexpr int kPlayerTeam = 0;
    static constexpr int kOpponentTeam = 1;
    static constexpr int kNoTeam = -1;

    /// With its share of its maximum HP, and never less than 1.
    static BattleStatus StartingStatus(const PetBattleUnitData& pet);

    /// Nothing while both sides have a fighter.
    static std::optional<int> WinnerByDefeat(const TeamStanding& player, const TeamStanding& opponent);

    /// The better standing; a dead heat is drawn by lot.
    static int WinnerByTime(const TeamStanding& player, const TeamStanding& opponent, Random& random);
};

}  // namespace vask
