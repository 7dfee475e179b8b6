#include "playtest/journey/Journey.h"

#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using JourneyTest = GameTest;

TEST_F(JourneyTest, ANewPlayerWinsTheFirstRankByTouchAndKeepsIt) {
    const Status journey = RunJourney(*driver, "1");
    ASSERT_TRUE(journey) << journey.error().message;
    EXPECT_GT(CurrentSlot().kiroku.totalMagicAtkCount, 0);

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("login 0"));
    EXPECT_EQ(CurrentHero().storyRank, 1);
    EXPECT_NE(CurrentHero().GetCurrentSoubi(0), 0) << "the bare hands were never put down";
}

}  // namespace
}  // namespace vask
