/*
 * Checks that two uses of a booster add their times together, and that this time stands still
 * while a message is open.
 */
#include "engine/scene/Stage.h"
#include "hud/boost/BoostIcon.h"
#include "hud/boost/BoostManager.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using BoosterTest = GameTest;

TEST_F(BoosterTest, UsesAddUpAndRunOutOnlyDuringPlay) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    Booster& booster = *Stage::Get().kept().GetAllBelow<BoostManager>().at(0)->gold;
    // Two uses of one second make two: the 3 seconds under the message cost nothing, 1.5 seconds
    // of play leave the rate at 5, and 2.5 end it.
    booster.koukaTime = 1;
    booster.UseBoost();
    booster.UseBoost();

    ShowMessage("...");
    ASSERT_TRUE(Play("wait 3"));
    CloseMessage();
    ASSERT_TRUE(Play("wait 1.5"));
    EXPECT_EQ(booster.GetRate(), 5);
    EXPECT_TRUE(booster.boostIcon->object().isShown());

    ASSERT_TRUE(Play("wait 1"));
    EXPECT_EQ(booster.GetRate(), 1);
    EXPECT_FALSE(booster.boostIcon->object().isShown());
    EXPECT_TRUE(IsFrozen()) << "its end is announced";
}

}  // namespace
}  // namespace vask
