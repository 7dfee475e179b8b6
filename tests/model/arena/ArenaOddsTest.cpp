/*
 * Checks the arena from the drawing of teams to the odds quoted on them. Teams come from the
 * released species in the table and the kill and capture counts in the slot, their strength from
 * the species and the team size, and the odds from the share each strength has in the total. Held
 * materials change the results. Drawing is random, so the tests count outcomes over many draws and
 * leave wide margins.
 */
#include "model/arena/ArenaOdds.h"

#include <map>
#include <set>

#include "base/math/Random.h"
#include "model/ModelTest.h"
#include "model/arena/ArenaTeamFactory.h"

namespace vask {
namespace {

using Coins = PerArenaTeam<int>;
using testing::ElementsAre;

class ArenaOddsTest : public ModelTest {
protected:
    /// How often each quote comes up in a thousand.
    static std::map<Coins, int> Quotes(const PerArenaTeam<float>& strengths) {
        std::map<Coins, int> quotes;
        for (int draw = 0; draw < 1000; ++draw) ++quotes[QuoteArenaOdds(strengths)];
        return quotes;
    }

    void AddSpecies(int count) {
        AddRows(resources.enemyTable, count);
        // Covers the whole table, so all species are released and equally strong.
        for (EnemyCharacter& species : resources.enemyTable.All) {
            species.Release = 1;
            species._vit = 1001;
        }
    }
};

TEST_F(ArenaOddsTest, OddsFollowTheSharesWithAWindfallOneTimeInTen) {
    auto quotes = Quotes({2000, 1000, 1000});
    // Odds are in tenths of 0.9 over the share: half the strength gives 0.9 / 0.5 = 1.8, quoted as
    // 18, and a quarter gives 36. One draw in ten multiplies a single team's quote by ten, so
    // there are four different quotes: the plain one and one per team.
    EXPECT_NEAR((quotes[{18, 36, 36}]), 900, 40);
    EXPECT_GT((quotes[{18, 360, 36}]), 10);
    EXPECT_EQ(quotes.size(), 4u);

    EXPECT_GT((Quotes({500, 500, 500})[{26, 26, 26}]), 800);
    // With no strength at all the shares are undefined, and each team gets 1; a team without
    // strength among others gets 0. Neither case may divide by zero.
    EXPECT_THAT(CalcTeamOdds({0, 0, 0}, 0.9f), ElementsAre(1, 1, 1));
    EXPECT_EQ(CalcTeamOdds({0, 1, 1}, 0.9f)[0], 0);
}

TEST_F(ArenaOddsTest, MaterialsRaiseTheOdds) {
    Hold(Material::HighArenaOdds, 1);
    EXPECT_GT((Quotes({2000, 1000, 1000})[{45, 90, 90}]), 800);
    // The material held above stays in effect, so this quote shows both together.
    Hold(Material::ArenaLevels, 333);
    EXPECT_GT((Quotes({2000, 1000, 1000})[{95, 190, 190}]), 800);

    Hold(Material::ArenaOdds, 5);
    auto quotes = Quotes({2000, 1000, 1000});
    // The extra 5 goes to one team a draw, chosen at random, so each of the three quotes is
    // expected about 300 times, less the windfalls.
    for (const Coins coins : {Coins{100, 190, 190}, Coins{95, 195, 190}, Coins{95, 190, 195}})
        EXPECT_GT(quotes[coins], 200);
}

TEST_F(ArenaOddsTest, StrengthWeighsSmallTeamsUpAndIgnoresLevels) {
    AddSpecies(1);
    ArenaTeam team;
    // The strength is checked before the next member joins, so it belongs to teams of 0 to 4. Each
    // member adds 1001, and the size adds 100, 400, 500, 400 and 100: two members give 2002 + 500
    // = 2502. The levels differ widely and change nothing.
    for (const int64_t strength : {100, 1401, 2502, 3403, 4104}) {
        EXPECT_EQ(team.GetTeamTotalStatus(), strength);
        team.members.push_back({0, strength});
    }
}

TEST_F(ArenaOddsTest, TeamsAreDrawnFromTheFirstAndTheKnownSpecies) {
    AddSpecies(11);
    resources.enemyTable.All[2].Release = 0;
    CurrentSlot().enemySaveDataList[8].deathCount = 1;
    CurrentSlot().enemySaveDataList[9].getCount = 1;
    Hold(Material::ArenaLevels, 3);

    std::set<int> seen;
    std::set<size_t> sizes;
    std::set<int64_t> levels;
    for (const ArenaTeam& team : ArenaTeamFactory::GenerateTeams(1000, 9, -1, 1)) {
        std::set<int> species;
        for (const ArenaEntry& member : team.members) {
            // No species may appear twice in one team.
            EXPECT_TRUE(species.insert(member.saveNumber).second);
            EXPECT_EQ(member.teamId, team.teamId);
            levels.insert(member.level);
        }
        // The size must be taken before the merge, which moves the numbers out of the set.
        sizes.insert(species.size());
        seen.merge(species);
    }
    // Species 2 is not released, while 7 and 10 were neither defeated nor caught. Species 8 and 9
    // show that either count is enough.
    EXPECT_THAT(seen, ElementsAre(0, 1, 3, 4, 5, 6, 8, 9));
    EXPECT_THAT(sizes, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(*levels.begin(), 1);
    EXPECT_EQ(*levels.rbegin(), 103);
}

TEST_F(ArenaOddsTest, WithoutKnownSpeciesAnyRegularOneFightsOrNone) {
    AddRows(resources.enemyTable, 9);
    EXPECT_THAT(DrawArenaMatch()[0].members, testing::IsEmpty());
    // Species 8 is still unknown to the player, but as the only released one it fights, and alone,
    // since a team holds a species once.
    resources.enemyTable.All[8].Release = 1;
    EXPECT_THAT(DrawArenaMatch()[0].members, ElementsAre(testing::Field(&ArenaEntry::saveNumber, 8)));
}

}  // namespace
}  // namespace vask
