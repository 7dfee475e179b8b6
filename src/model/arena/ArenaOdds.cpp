/*
 * Draws the teams of a match and prices a win for each. Team strengths become odds, the odds times
 * a stake become whole coins, and the coins are stored on the teams. Bonuses come from materials
 * in the current slot, and chance enters twice: for the windfall and for the team that gets the
 * extra coins.
 */
#include "model/arena/ArenaOdds.h"

#include <algorithm>
#include <numeric>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "model/arena/ArenaTeamFactory.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr float kMargin = 0.9f;
constexpr float kPiecesPerMargin = 333;
constexpr float kWindfallChance = 0.1f;
constexpr float kWindfallFactor = 10;
constexpr float kStake = 10;
constexpr float kHighStake = 25;

}  // namespace

PerArenaTeam<float> CalcTeamOdds(const PerArenaTeam<float>& strengths, float margin) {
    const float sum = std::accumulate(strengths.begin(), strengths.end(), 0.0f);
    // Without any strength there are no shares to divide by, so the teams get even odds.
    if (sum <= 0) return {1, 1, 1};

    // 333 pieces raise the margin by 1, from 0.9 to 1.9.
    const float raisedMargin = static_cast<float>(count(Material::ArenaLevels)) / kPiecesPerMargin + margin;
    PerArenaTeam<float> odds{};
    std::ranges::transform(strengths, odds.begin(), [&](float strength) {
        const float share = strength / sum;
        // Strengths of 50, 25 and 25 at a margin of 0.9 give odds of 1.8, 3.6 and 3.6. A team
        // without strength gets 0 instead of a division by zero.
        return share > 0 ? raisedMargin * (1 / share) : 0;
    });

    Random& random = GameRandom::Get();
    if (random.Value() < kWindfallChance) random.Pick(odds) *= kWindfallFactor;
    return odds;
}

PerArenaTeam<int> QuoteArenaOdds(const PerArenaTeam<float>& strengths) {
    const float stake = count(Material::HighArenaOdds) > 0 ? kHighStake : kStake;
    PerArenaTeam<int> coins{};
    std::ranges::transform(CalcTeamOdds(strengths, kMargin), coins.begin(),
                           [stake](float odds) { return ToInt32(odds * stake); });

    int& favoured = GameRandom::Get().Pick(coins);
    // Added in 64 bits before narrowing. This pick is independent of the windfall's.
    favoured = ToInt32(int64_t{favoured} + count(Material::ArenaOdds));
    return coins;
}

std::vector<ArenaTeam> DrawArenaMatch() {
    std::vector<ArenaTeam> teams = ArenaTeamFactory::GenerateTeams(kArenaTeamCount, 1, ArenaTeam::kMaxMembers, 1);
    --CurrentSlot().arenaPlayLimitCount;
    ++CurrentSlot().kiroku.arenaPlayCount;

    PerArenaTeam<float> strengths{};
    std::ranges::transform(teams, strengths.begin(),
                           [](const ArenaTeam& team) { return static_cast<float>(team.GetTeamTotalStatus()); });
    const PerArenaTeam<int> coins = QuoteArenaOdds(strengths);
    // Strengths, coins and teams share one index, so there must be no more than `kArenaTeamCount`
    // teams.
    for (size_t id = 0; id < teams.size(); ++id) teams[id].odds = coins[id];
    return teams;
}

}  // namespace vask
