/*
 * Plays the opening of the game and checks how the choice of an attribute ends it. One test runs
 * the whole journey to home, the other goes up to the choice, backs out, and decides only in
 * another slot. The restarts in between show what the save has kept.
 */
#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "hud/HeaderPanel.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using PrologueTest = GameTest;

TEST_F(PrologueTest, ANewPlayerTravelsFromTheTitleToHomeAndStaysThere) {
    const Status journey = RunJourney(*driver, "0");
    ASSERT_TRUE(journey) << journey.error().message;
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_TRUE(Header().object().isShown());
    // Reaching home does not mean that the upload is over, so it is awaited before the restart.
    EXPECT_TRUE(driver->WaitUntil("the profile's upload", [] { return SaveData::Instance().firstSendBool; }));

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("login 0"));
    EXPECT_EQ(ActiveSceneName(), "Home");
    EXPECT_EQ(CurrentHero().attributeNum, 0);
}

TEST_F(PrologueTest, OnlyADecisionEndsItAndOnlyTheFirstSlotHasThePresent) {
    ASSERT_TRUE(Play("login 0"));
    EXPECT_FALSE(Header().object().isShown());
    ASSERT_TRUE(PlayPrologueToTheChoice(*driver));
    ASSERT_TRUE(Play("tap attribute2\n back"));
    EXPECT_FALSE(IsFrozen());
    ASSERT_TRUE(TalkTo(*driver, "child"));
    EXPECT_EQ(SaveData::Instance().GetTotalCrystalAmount(), 30);
    ASSERT_TRUE(TalkTo(*driver, "elder"));
    // Backing out dropped attribute2, so the elder offers no decision until something is picked
    // again.
    EXPECT_FALSE(FindPressable("decideButton")) << "the last pick is forgotten";

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("login 0"));
    EXPECT_EQ(ActiveSceneName(), "Prologue");

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("login 1\n wait 0.1"));
    EXPECT_FALSE(Stage::Get().scene().Find("child"));
    ASSERT_TRUE(PlayPrologueToTheChoice(*driver));
    // The second pick replaces the first: attribute2 loses its background, and deciding stores 4.
    ASSERT_TRUE(Play("tap attribute2\n tap attribute4"));
    EXPECT_FALSE(Stage::Get().scene().Find("attribute2/bgImage")->isShown());
    ASSERT_TRUE(Play("tap decideButton\n until Home"));
    EXPECT_EQ(CurrentHero().attributeNum, 4);
}

}  // namespace
}  // namespace vask
