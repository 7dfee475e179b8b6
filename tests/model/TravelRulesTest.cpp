/*
 * Checks two pure rules at the edges of their ranges, with no save or tables behind them.
 */
#include "model/TravelRules.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

// The range is closed: 1'000 and 500'000 both lead to Map01_2, and one step outside leads
// elsewhere.
TEST(TravelRulesTest, TheLuckGateTurnsAwayBothBoundsAndAllBetween) {
    EXPECT_EQ(LuckGateDestination(999), (Destination{"Map05_1Normal", 0}));
    EXPECT_EQ(LuckGateDestination(1'000), (Destination{"Map01_2", 1}));
    EXPECT_EQ(LuckGateDestination(500'000), (Destination{"Map01_2", 1}));
    EXPECT_EQ(LuckGateDestination(500'001), (Destination{"Map05_1EX", 0}));
}

// Ten arrivals are not enough, and the wait must be exceeded, not just reached: with no purchases,
// 500 + 259'200 is too early and one second more is due.
TEST(TravelRulesTest, ProfilesAreSentAfterTenArrivalsAndMoreOftenForBuyers) {
    EXPECT_FALSE(IsProfileUploadDue(10, 0, 0, 1'000'000));
    for (const auto& [purchases, wait] : {std::pair{0, 259'200}, {1, 86'400}, {3, 86'400}, {4, 43'200}}) {
        EXPECT_FALSE(IsProfileUploadDue(11, purchases, 500, 500 + wait)) << purchases;
        EXPECT_TRUE(IsProfileUploadDue(11, purchases, 500, 501 + wait)) << purchases;
    }
}

}  // namespace
}  // namespace vask
