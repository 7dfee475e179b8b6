#include "model/petbattle/RankGain.h"

#include <gtest/gtest.h>

#include <climits>

namespace vask {
namespace {

TEST(RankGainTest, StepsUpWithTheOpponentsLead) {
    constexpr int kMine = 2000;
    const std::pair<int, int> cases[] = {{-501, 2}, {-500, 6}, {-101, 6}, {-100, 9}, {-1, 9},   {0, 19},
                                         {99, 19},  {100, 31}, {499, 31}, {500, 51}, {999, 51}, {1000, 101}};
    for (const auto& [lead, gain] : cases) EXPECT_EQ(CalcAddRank(kMine, kMine + lead), gain) << lead;
    EXPECT_EQ(CalcAddRank(kMine, INT_MIN), 2);
}

}  // namespace
}  // namespace vask
