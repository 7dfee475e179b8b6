/*
 * Checks what a pet battle's result does to the rank and when it is uploaded, then how the waiting
 * room uploads and sets out chests. No battle is fought: the tests set the hero's counters and
 * either show the result panel directly or walk into the room. The scripted server keeps the
 * requested addresses, and uploads are counted from those.
 */
#include <algorithm>

#include "arena/petbattle/PetBattleResultPanel.h"
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "field/hero/Hero.h"
#include "model/petbattle/PetBattleSession.h"
#include "model/save/Current.h"
#include "protocol/Endpoints.h"
#include "support/GameTest.h"
#include "support/ScriptedServer.h"
#include "world/chests/TreasureBox.h"

namespace vask {
namespace {

using testing::HasSubstr;

class PetBattleRewardsTest : public GameTest {
protected:
    PetBattleRewardsTest() {
        // The server member is made before this body runs, and SetUp comes after it, so the
        // restart there already uses this address and transport.
        config.serverAddress = "https://server.test/";
        config.engine.httpTransport = server;
    }

    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    // Counts over the whole test, so the share of a single battle is the difference between two
    // calls.
    auto uploads() const {
        return std::ranges::count_if(
            server->urls, [](const std::string& url) { return url.find(Endpoint::kPetBattlePost) != url.npos; });
    }

    std::shared_ptr<ScriptedServer> server = std::make_shared<ScriptedServer>();
};

TEST_F(PetBattleRewardsTest, AResultPaysTheWinnerAndEveryWayOutLeadsToTheWaitingRoom) {
    // Team 0 is the player's side. Both wins lift the rank from 200 to 231, while the text reads
    // +30, or +31 with free battles; a loss or a battle without a winner keeps 200. Battles 1 and
    // 11 upload, 2 and 10 do not.
    const struct {
        int battle, winTeam;
        bool isFree;
        const char *change, *leave;
        int rank, uploads;
    } cases[] = {
        {1, 0, false, "+30<", "tap leave", 231, 1},
        {2, 0, true, "+31<", "back", 231, 0},
        {10, 1, false, ">1<", "tap resultPanel/close", 200, 0},
        {11, -1, false, ">1<", "tap leave", 200, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.battle);
        // The case before ended in the waiting room, so each one starts again from the castle.
        ASSERT_TRUE(Play("goto Castle"));
        CurrentHero().petBattleRank = 200;
        CurrentHero().petBattleCount = c.battle;
        CurrentSozai(Material::FreePetBattles).isFirstGot = c.isFree;
        PetBattleSession::SelectedEnemyEntry =
            PetBattleMatchEntry{.uid = "rival", .userName = "<color=red>", .rank = 300};
        const auto before = uploads();

        PetBattleResultPanel& panel =
            *Instantiate<PetBattleResultPanel>({"layouts/arena/PetBattleResult"}, Stage::Get().scene());
        panel.Show({c.winTeam});
        ASSERT_TRUE(Play("wait 0.5"));
        EXPECT_EQ(CurrentHero().petBattleRank, c.rank);
        EXPECT_THAT(panel.summaryText->text(), HasSubstr(c.change));
        // The rival's name looks like a color tag, so its opening bracket must come out escaped
        // for the label to show it as plain text. With -1 the label does not start with that name.
        EXPECT_EQ(panel.otherTeamLabelText->text().starts_with("<lt>color"), c.winTeam >= 0);
        EXPECT_EQ(uploads() - before, c.uploads);

        ASSERT_TRUE(Play(std::string(c.leave) + "\n until WaitRoom\n wait 0.5"));
        EXPECT_LT(Distance(Hero::Instance->object().position(), Stage::Get().scene().Find("fromRing")->position()), 1);
    }
}

TEST_F(PetBattleRewardsTest, TheWaitingRoomUploadsOnceARunAndSetsOutChestsByRank) {
    CurrentHero().storyRank = 5;
    CurrentHero().soubiPresets.front().setPetList[0] = 0;
    // One below the step at 150: a single chest now, and a second one once the rank reaches 150.
    CurrentHero().petBattleRank = 149;
    ASSERT_TRUE(Play("goto Castle 1\n wait 0.5\n walk toWaitRoom\n until WaitRoom\n wait 0.5"));
    EXPECT_EQ(Stage::Get().FindAll<TreasureBox>().size(), 1u);

    CurrentHero().petBattleRank = 150;
    ASSERT_TRUE(Play("walk toCastle\n until Castle\n wait 0.5\n walk toWaitRoom\n until WaitRoom\n wait 0.5"));
    EXPECT_EQ(Stage::Get().FindAll<TreasureBox>().size(), 2u);
    // The room has been entered twice by now, yet only one upload went out.
    EXPECT_EQ(uploads(), 1);

    ASSERT_TRUE(Play("walk prize150\n wait 1"));
    EXPECT_THAT(CurrentSlot().tresureList, testing::Contains("WaitRoom:1"));
}

}  // namespace
}  // namespace vask
