/*
 * Plays floors of the endless dungeon through scripted touches and checks the clock, the rewards,
 * the way out and the ranking. A floor counts as cleared once a MugenNextPoint is on the stage;
 * the helpers get there by fighting or by removing the spawn areas. Both use fatal asserts, which
 * leave only the helper itself, so the tests wrap them in ASSERT_NO_FATAL_FAILURE. Each test
 * starts from the strong hero that SetUp writes into the save before logging in.
 */
#include "engine/scene/Stage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "model/save/Current.h"
#include "online/BackendMaster.h"
#include "online/ServerAddress.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"
#include "support/GameTest.h"
#include "world/endless/MugenManager.h"
#include "world/endless/MugenNextPoint.h"
#include "world/endless/MugenRankingContent.h"
#include "world/endless/MugenRankingPanel.h"
#include "world/endless/MugenResultPanel.h"

namespace vask {
namespace {

class EndlessDungeonTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData& save) {
            save.saveSlots[0].heroSaveData.statusPointList = {5000, 200, 5000, 20, 5000, 5000, 1000};
        }));
        ASSERT_TRUE(LogIn());
    }

    // Dereferences what it finds, so call it only while a dungeon floor is loaded.
    static MugenManager& Floor() { return *FindFirst<MugenManager>(); }
    static bool IsCleared() { return FindFirst<MugenNextPoint>() != nullptr; }

    void FightUntilCleared() {
        // A round without an enemy only waits, which carries the loop over the time before a wave
        // appears; the limit of 100 keeps a stuck fight from running forever.
        for (int round = 0; round < 100 && !IsCleared(); ++round) {
            if (const Enemy* enemy = FindFirst<Enemy>()) {
                ASSERT_TRUE(WalkTo(*driver, enemy->object().position(), 1.5f));
            }
            ASSERT_TRUE(Play("wait 0.6"));
        }
        ASSERT_TRUE(IsCleared());
    }

    /// Goes to a floor, gives it these candidates and takes its monsters away before they appear.
    void ClearUnopposed(const std::string& scene, std::vector<TreasureSet> candidates) {
        ASSERT_TRUE(Play("goto " + scene));
        // The candidates must be in place before the spawn areas go, because the floor is cleared
        // within the 0.2 seconds that follow.
        Floor().candidates = std::move(candidates);
        ASSERT_FALSE(IsCleared()) << "no monster is alive, but the first wave is yet to come";
        for (EnemyCreater* area : Stage::Get().FindAll<EnemyCreater>()) Destroy(area->object());
        ASSERT_TRUE(Play("wait 0.2"));
        ASSERT_TRUE(IsCleared());
    }
};

TEST_F(EndlessDungeonTest, AFloorIsClearedAndItsTimeComesBackInTheRanking) {
    ASSERT_TRUE(Play("goto Island 1\nwait 1\nwalk caveKeeper\nwait 1\ntap textBG\nwait 0.5"));
    ASSERT_TRUE(Play("tap mugenPanel/startButton\nuntil Mugen000"));
    EXPECT_EQ(CurrentSlot().mugenEnableCount, 2);
    ASSERT_TRUE(Play("wait 0.5\ntap headerPanel/settings"));
    const float paused = MugenManager::GetCurrentTime();
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_EQ(MugenManager::GetCurrentTime(), paused);
    ASSERT_TRUE(Play("back"));

    ASSERT_NO_FATAL_FAILURE(FightUntilCleared());
    const float time = CurrentSlot().GetMugenSaveData(0).bestTime;
    EXPECT_GT(time, 1);
    // Copies the candidates, so both counts cover the same materials. One listed twice is counted
    // twice in both sums, so only the growth means anything.
    const auto rewardsHeld = [candidates = Floor().candidates] {
        int sum = 0;
        for (const TreasureSet& candidate : candidates) sum += count(Material{candidate.contentId});
        return sum;
    };
    const int held = rewardsHeld();
    ASSERT_TRUE(Play("walk chest\nwait 2\ntap textBG\nwait 0.5"));
    EXPECT_GT(rewardsHeld(), held);

    ASSERT_TRUE(Play("walk stairs\nwait 0.5\ntap mugenResultPanel/next\nuntil Mugen001\nwait 0.2"));
    // Accepts time to time + 1: a floor cleared at 20 allows 20 to 21, and a clock begun again at
    // zero would fall short.
    EXPECT_NEAR(MugenManager::GetCurrentTime(), time + 0.5f, 0.5f) << "the clock runs on from where it stopped";
    ASSERT_TRUE(Play("walk leave\nwait 1\ntap yesNoPanel/yes\nuntil Island"));
    ASSERT_TRUE(Play("wait 1\nwalk caveKeeper\nwait 1\ntap textBG\nwait 0.5\ntap rankingButton\nwait 0.5"));
    const std::vector<MugenRankingContent*> rows = Stage::Get().FindAll<MugenRankingContent>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->rankText->text(), "1");
    EXPECT_NEAR(BackendMaster::Instance->rankingList->front().mugentime, time, 0.001);
    EXPECT_EQ(Hub().mugenRankingPanel->myRankText->text(), "#1");
}

TEST_F(EndlessDungeonTest, ARecordBelowTheLastFloorStartsTheRunOnAFloorThatIsThere) {
    // An edited save: the game itself ends a run on its last floor.
    CurrentSlot().GetMugenSaveData(100);
    CurrentSlot().bestMugenStageNumber = 100;
    ASSERT_TRUE(Play("goto Island 1\nwait 1\nwalk caveKeeper\nwait 1\ntap textBG\nwait 0.5"));
    // A best of 100 lies beyond Mugen029, whose next button leads back to the island, so the start
    // has to be bounded; it comes out at Mugen020.
    ASSERT_TRUE(Play("tap mugenPanel/startButton\nuntil Mugen020"));
}

TEST_F(EndlessDungeonTest, FloorsWithoutCandidatesOrWeightsStillLeadOnAndTheLastLeadsOut) {
    ASSERT_NO_FATAL_FAILURE(ClearUnopposed("Mugen028", {}));
    ASSERT_TRUE(Play("walk stairs\nwait 0.5\ntap mugenResultPanel/next\nuntil Mugen029"));

    TreasureSet weightless;
    weightless.probabilityPercent = 0;
    ASSERT_NO_FATAL_FAILURE(ClearUnopposed("Mugen029", {weightless, weightless}));
    // With all weights zero there is no total to divide by, so the two candidates share evenly: 1
    // / 2 = 0.5.
    EXPECT_EQ(Floor().LastChosenProbability01(), 0.5f);
    Hub().mugenResultPanel->PanelInit();
    // The shown floor number is one above the scene's: Mugen029 reads as floor 30.
    EXPECT_EQ(Hub().mugenResultPanel->stageText->text(), "Floor 30");
    ASSERT_TRUE(Play("wait 0.5\ntap mugenResultPanel/next\nuntil Island"));
}

TEST_F(EndlessDungeonTest, TheRankingShowsStrangersWithoutPicturesAndStaysEmptyWhenItCannotBeFetched) {
    BackendMaster::Instance->rankingList = {{{"Ann", "other", 9999, 9999, 4, 61}}};
    Hub().mugenRankingPanel->PanelInit();
    const MugenRankingContent* row = FindFirst<MugenRankingContent>();
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->charaImage->sprite);
    EXPECT_EQ(row->petImage->sprite, SpriteDB::Instance->emptyImage);

    Hub().mugenRankingPanel->SelfClose();
    // An empty optional makes the panel fetch again, and the address set next makes that fetch
    // fail.
    BackendMaster::Instance->rankingList.reset();
    ServerAddress::Get().Set("/nowhere");
    Hub().mugenRankingPanel->PanelInit();
    ASSERT_TRUE(
        driver->WaitUntil("the failure", [] { return std::ranges::count(ObserveGame().open, "CautionPanel") > 0; }));
    EXPECT_TRUE(Hub().mugenRankingPanel->isOpen());
    EXPECT_FALSE(FindFirst<MugenRankingContent>());
    ASSERT_TRUE(Play("back"));
    EXPECT_TRUE(Hub().mugenRankingPanel->isOpen()) << "the notice goes first";
    ASSERT_TRUE(Play("back"));
    EXPECT_FALSE(Hub().mugenRankingPanel->isOpen());
    EXPECT_FALSE(IsFrozen());
}

}  // namespace
}  // namespace vask
