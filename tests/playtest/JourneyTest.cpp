/*
 * Lets automatic players go through the start of the game and checks what they achieved in the
 * save. One test needs no game at all: it feeds lines of advice to Lessons and looks at what was
 * learned from them.
 */
#include "playtest/journey/Journey.h"

#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "playtest/journey/Lessons.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using JourneyTest = GameTest;

TEST_F(JourneyTest, ANewPlayerWinsTheFirstRankByTouchAndKeepsIt) {
    const Status journey = RunJourney(*driver, "1");
    ASSERT_TRUE(journey) << journey.error().message;
    EXPECT_GT(CurrentSlot().kiroku.totalMagicAtkCount, 0);

    // After the restart the rank and the equipment can come from nowhere but the stored save.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("login 0"));
    EXPECT_EQ(CurrentHero().storyRank, 1);
    EXPECT_NE(CurrentHero().GetCurrentSoubi(0), 0) << "the bare hands were never put down";
}

// Clover Hill is where the points first matter, and where the newcomer must hear how to spend them.
TEST_F(JourneyTest, ANewcomerLearnsTheStatPointsOnTheWayToTheFirstRankAndSpendsSomeOnDefence) {
    const Status journey = RunNewcomer(*driver, "1");
    ASSERT_TRUE(journey) << journey.error().message;
    EXPECT_GT(CurrentHero().statusPointList[IndexOf(StatusType::VIT)], 0);
    EXPECT_GT(CurrentHero().statusPointList[IndexOf(StatusType::DEF)], 0);
}

TEST_F(JourneyTest, ANewcomerHeedsTheStatusButtonOnlyWhenItIsOfUseAndTheStatsInTheOrderNamed) {
    Lessons lessons;
    std::vector<std::string> transcript{"Spend your points under <color=yellow>Status</color>."};
    lessons.CatchUp(transcript, false);
    EXPECT_FALSE(lessons.knowsStatusScreen()) << "advice with nothing to act on is forgotten";

    // "M-DEF" must count as that stat alone. If it also counted as DEF, DEF would come ahead of
    // LUK in the order below.
    transcript.emplace_back("M-DEF against magic, and LUCK for the rest.");
    transcript.emplace_back("DEF, then VIT, then DEF again; and Status is at the top.");
    lessons.CatchUp(transcript, true);
    EXPECT_TRUE(lessons.knowsStatusScreen());
    // Stats are kept in the order of their first mention, so the second DEF in the last line adds
    // nothing.
    const std::vector<StatusType> named{StatusType::M_DEF, StatusType::LUK, StatusType::DEF, StatusType::VIT};
    EXPECT_EQ(lessons.build(), named);
}

}  // namespace
}  // namespace vask
