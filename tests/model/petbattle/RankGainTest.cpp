/*
 * Checks the points a fight adds to a rank, which rise in steps with the opponent's lead, and the
 * limits of the sums made with them.
 */
#include "model/petbattle/RankGain.h"

#include <gtest/gtest.h>

#include <climits>

namespace vask {
namespace {

TEST(RankGainTest, StepsUpWithTheOpponentsLead) {
    constexpr int kMine = 2000;
    // The cases sit on both sides of each step: a lead of 99 gives 19, a lead of 100 gives 31.
    const std::pair<int, int> cases[] = {{-501, 2}, {-500, 6}, {-101, 6}, {-100, 9}, {-1, 9},   {0, 19},
                                         {99, 19},  {100, 31}, {499, 31}, {500, 51}, {999, 51}, {1000, 101}};
    for (const auto& [lead, gain] : cases) EXPECT_EQ(CalcAddRank(kMine, kMine + lead), gain) << lead;
    // INT_MIN - 2000 does not fit in an int, so the lead needs a wider type.
    EXPECT_EQ(CalcAddRank(kMine, INT_MIN), 2);
}

TEST(RankGainTest, TheRankStopsAtTheLargestNumberAndTheVisitCountsTheEntry) {
    EXPECT_EQ(RankAfterGain(2000, 51), 2051);
    EXPECT_EQ(RankAfterGain(INT_MAX - 10, 101), INT_MAX);
    EXPECT_EQ(VisitRankPoints(true, 19, 1), 18);
    EXPECT_EQ(VisitRankPoints(false, 0, 1), 1);
}

}  // namespace
}  // namespace vask
