/*
 * Checks who wins when an arena match runs out of time, and how its clock is set and shown.
 */
#include "model/arena/ArenaMatch.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

TEST(ArenaMatchTest, TimeUpGoesByShareOfHpThenLowerLevelThenOrder) {
    const std::vector<ArenaEntry> entries{{.teamId = 2}, {.teamId = 1}};
    const auto winner = [&](std::vector<ArenaSurvivor> left) { return ArenaWinnerOnTime(left, entries); };
    // Team 0 has more HP left, but 40% of its total against 50% for team 2.
    EXPECT_EQ(winner({{0, 400, 1000, 1}, {0, 400, 1000, 1}, {2, 5, 10, 90}}), 2);
    // Shares are equal, and two members of level 20 count as lower than one of level 30, so levels
    // are not summed.
    EXPECT_EQ(winner({{0, 5, 10, 30}, {1, 50, 100, 20}, {1, 50, 100, 20}}), 1);
    EXPECT_EQ(winner({{2, 5, 10, 7}, {1, 5, 10, 7}}), 1);
    EXPECT_EQ(winner({}), 1);
}

TEST(ArenaMatchTest, TheClockShortensWithRankAndStopsAtZero) {
    EXPECT_EQ(FormatCentiseconds(ArenaMatchSeconds(4)), "40'00");
    EXPECT_EQ(FormatCentiseconds(ArenaMatchSeconds(9)), "30'00");
    // Hundredths are cut off, not rounded.
    EXPECT_EQ(FormatCentiseconds(7.259f), "07'25");
    EXPECT_EQ(FormatCentiseconds(-1), "00'00");
}

}  // namespace
}  // namespace vask
