/*
 * Follows the teams drawn in the arena's lobby: a draw costs one play, waits unchanged while the
 * lobby is closed and opened again, and is given up by a start or a reset. The wait belongs to the
 * slot that paid for it.
 */
#include "arena/lobby/ArenaLobby.h"

#include "menus/items/UseItemPanel.h"
#include "model/people/ArenaAdmission.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class ArenaLobbyTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        // Opening the lobby on the next line spends this one play, so each test begins with a
        // count of 0 and teams already drawn.
        CurrentSlot().arenaPlayLimitCount = 1;
        lobby().PanelInit();
    }

    static ArenaLobby& lobby() { return *Hub().arenaLobby; }

    static std::vector<int64_t> Levels() {
        std::vector<int64_t> levels;
        for (const auto& card : lobby().arenaTeamContents) {
            for (const ArenaEntry& member : card->arenaTeam.members) levels.push_back(member.level);
        }
        return levels;
    }
};

TEST_F(ArenaLobbyTest, TheTeamsWaitForOnePlayUntilTheArenaIsReset) {
    const std::vector<int64_t> drawn = Levels();
    ASSERT_TRUE(Play("tap teamB/bet\n back"));
    EXPECT_TRUE(ArenaAdmission::IsOpen());

    lobby().PanelInit();
    EXPECT_EQ(Levels(), drawn);
    EXPECT_EQ(lobby().selectTeamNum, ArenaTeam::kNone);
    // The play that is paid for but not yet used still shows as 1, while the slot's own count is
    // 0. The brackets around the digit keep 10 or 21 from matching.
    EXPECT_THAT(lobby().playCountText->text(), testing::HasSubstr(">1<"));
    EXPECT_EQ(CurrentSlot().arenaPlayLimitCount, 0);
    EXPECT_EQ(CurrentSlot().kiroku.arenaPlayCount, 1);

    UseItemPanel::arenaReset.Emit();
    EXPECT_FALSE(ArenaAdmission::IsOpen());
    lobby().PanelInit();
    EXPECT_NE(Levels(), drawn);
}

TEST_F(ArenaLobbyTest, OnlyTheSlotThatPaidFindsTheTeamsWaiting) {
    // Slot 0 paid in SetUp, so its teams must come back after a visit to the title, and slot 1
    // must then not inherit them.
    for (const int slot : {0, 1}) {
        SlotSession::LeaveForTitle();
        ASSERT_TRUE(Play("until Title"));
        ASSERT_TRUE(LogIn(slot));
        EXPECT_EQ(*ArenaAdmission::areTeamsWaiting, slot == 0);
    }
}

TEST_F(ArenaLobbyTest, AStartNeedsABetAndCancellingOnePaysNothing) {
    EXPECT_FALSE(Play("tap arenaLobby/startButton"));
    ASSERT_TRUE(Play("tap teamA/bet\n tap teamB/bet\n tap arenaLobby/cancel"));
    EXPECT_EQ(CurrentSlot().arenaCoin(), 0);
    EXPECT_FALSE(Play("tap arenaLobby/startButton"));

    const std::vector<int64_t> drawn = Levels();
    ASSERT_TRUE(Play("tap teamC/bet\n tap arenaLobby/startButton\n until Arena"));
    EXPECT_EQ(lobby().selectTeamNum, 2);
    EXPECT_EQ(Levels(), drawn);
    EXPECT_FALSE(ArenaAdmission::IsOpen());
}

}  // namespace
}  // namespace vask
