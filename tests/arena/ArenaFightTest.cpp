/*
 * Plays whole arena matches from the bet in the lobby to the result and back to the castle, one
 * won by the last team standing and one lost on time. The fixture brings the hero to the open
 * lobby; each test then fixes the teams, backs team B, whose id is 1, and waits for the result.
 * Coins and win streaks are read from the slot in play.
 */
#include "arena/fight/ArenaEnemy.h"
#include "arena/fight/ArenaResult.h"
#include "arena/fight/ArenaSpawner.h"
#include "arena/lobby/ArenaLobby.h"
#include "engine/render/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::Contains;

class ArenaFightTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        CurrentSozai(Material::ArenaSpeed).haveAmount = 1000;
        ASSERT_TRUE(Play("goto Castle 1\n wait 3"));
        ASSERT_TRUE(TalkTo(*driver, "arenaMaster"));
        ASSERT_TRUE(Hub().arenaLobby->isOpen());
    }

    // Gives a reference to the lobby's own team, so levels and odds set through it before the
    // start are the ones the match uses.
    static ArenaTeam& Team(int id) { return Hub().arenaLobby->arenaTeamContents[static_cast<size_t>(id)]->arenaTeam; }
    // Looked up afresh on each call, so it may be used only while a spawner is in the scene.
    static ArenaSpawner& match() { return *FindFirst<ArenaSpawner>(); }

    /// Fixes the draw: four of a kind in every team.
    static void SetLevels(std::array<int64_t, 3> levels) {
        for (int id = 0; id < 3; ++id) Team(id).members.assign(4, {0, levels[static_cast<size_t>(id)], id});
    }

    void BackTeamB() {
        ASSERT_TRUE(Play("tap teamB/bet\n tap arenaLobby/startButton\n until Arena"));
        // The scene can be there before the match runs, so the tests wait for the match itself
        // before they look at the fighters.
        ASSERT_TRUE(driver->WaitUntil("the start", [] { return !match().matchEnded; }));
    }

    void AwaitResult() {
        ASSERT_TRUE(driver->WaitUntil("the result", [] { return Hub().arenaResult->isOpen(); }));
    }
};

TEST_F(ArenaFightTest, TheLastTeamStandingPaysDoubledOddsThatBuyInTheShop) {
    // Team B fights at level 5000 against level 1, so it is the one left standing.
    SetLevels({1, 5000, 1});
    Team(1).odds = 1200;
    CurrentSozai(Material::DoublePayout).isFirstGot = true;
    ASSERT_NO_FATAL_FAILURE(BackTeamB());
    // The match runs at double speed, and the result has to put the clock back to 1, as checked
    // below.
    EXPECT_FLOAT_EQ(Clock::Get().timeScale, 2);
    EXPECT_EQ(match().LiveList().size(), 10u);
    for (const auto& fighter : match().LiveList()) {
        EXPECT_TRUE(Camera::Main()->VisibleArea().Contains(fighter->position()));
    }

    ASSERT_NO_FATAL_FAILURE(AwaitResult());
    EXPECT_EQ(match().endReason, ArenaSpawner::EndReason::LastTeam);
    EXPECT_EQ(Clock::Get().timeScale, 1);
    EXPECT_THAT(ObserveGame().texts, Contains("1,200 x 2 = 2,400"));
    EXPECT_THAT(ObserveGame().texts, testing::Not(Contains("Lv.???")));
    EXPECT_EQ(CurrentSlot().arenaCoin(), 2400);
    EXPECT_EQ(CurrentSlot().kiroku.arenaRenzokuWinCount, 1);
    EXPECT_EQ(CurrentSlot().kiroku.arenaPlayCount, 2);

    // The short push moves the hero, so the view is checked after a step and not just where the
    // hero was set down.
    ASSERT_TRUE(Play("tap backToCastle\n until Castle\n wait 1\n stick 0 -1 0.2"));
    EXPECT_TRUE(Hub().object().Find("headerPanel")->isShown());
    EXPECT_TRUE(Camera::Main()->VisibleArea().Contains({ObserveGame().hero->x, ObserveGame().hero->y}));

    ASSERT_TRUE(TalkTo(*driver, "arenaClerk"));
    const int ware = CurrentSlot().todayArenaShopList.at(0);
    // The button is found by the ware's number: ware 12 would be material12/upButton.
    ASSERT_TRUE(Play(fmt::format("tap material{}/upButton\n tap arenaShop/buyButton", ware)));
    EXPECT_EQ(count(Material{ware}), 1);
    // Asks only for a drop, since the ware is whichever the slot lists first and its price is not
    // fixed here.
    EXPECT_LT(CurrentSlot().arenaCoin(), 2400);
}

TEST_F(ArenaFightTest, LosingOnTimePaysNothingAndEndsTheStreak) {
    SetLevels({1, 1, 1});
    Kiroku& records = CurrentSlot().kiroku;
    // Both counts start at 3, so the loss can be seen to clear the current one and leave the other
    // alone.
    records.arenaCurrentRenzokuCount = records.arenaRenzokuWinCount = 3;
    ASSERT_NO_FATAL_FAILURE(BackTeamB());
    for (const auto& fighter : match().LiveList()) {
        // With this much health nobody falls before the time is up. Team 2 stands at the full
        // 1,000,000,000 and the others at 500,000,000, so team 2 wins on health and the bet on
        // team B is lost.
        fighter->abs.maxHP = 1'000'000'000;
        fighter->abs._hp = fighter->abs.maxHP / (fighter->teamId == 2 ? 1 : 2);
    }

    ASSERT_NO_FATAL_FAILURE(AwaitResult());
    EXPECT_EQ(match().endReason, ArenaSpawner::EndReason::Timeout);
    EXPECT_EQ(Hub().arenaResult->arenaTeamContent->arenaTeam.teamId, 2);
    EXPECT_EQ(CurrentSlot().arenaCoin(), 0);
    EXPECT_EQ(records.arenaCurrentRenzokuCount, 0);
    EXPECT_EQ(records.arenaRenzokuWinCount, 3);
    EXPECT_TRUE(Play("back\n until Castle"));
}

}  // namespace
}  // namespace vask
