/*
 * Walks the end dungeon and the prison tower in the running game, then checks their rules as plain
 * functions. The walking tests prepare the current slot, change scenes with goto, fight until the
 * stairs appear and look up scene objects by name. Floor() is a reference to the game's own floor
 * number, so setting it before a goto puts the hero at any depth. What the slot records outlasts a
 * visit, while the floor does not.
 */
#include <tuple>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/Hero.h"
#include "model/ResourcesMaster.h"
#include "model/dungeon/EndDungeon.h"
#include "model/save/Current.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "support/GameTest.h"
#include "world/depths/MugenEndEntranceMaster.h"

namespace vask {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRimeWolf = 104;

/// The end dungeon and the prison tower, walked by a hero strong enough for their first floors.
class DepthsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave(
            [](SaveData& save) { std::ranges::fill(save.saveSlots[0].heroSaveData.statusPointList, 2'000'000'000); }));
        ASSERT_TRUE(LogIn());
    }

    static int64_t& Floor() { return *MugenEndEntranceMaster::STAGE_RANK; }
    // The result of Find is used unchecked, so the name must be in the scene. It may be inactive,
    // which is how the tests see that a reward has not appeared yet.
    static SceneObject& Place(std::string_view name) { return *Stage::Get().scene().Find(name); }
    static EnemyCreater& Area(std::string_view name) { return *Place(name).Get<EnemyCreater>(); }

    /// Goes for one monster after another until that object appears.
    testing::AssertionResult FightFor(std::string_view reward) {
        for (int round = 0; round < 60 && !Place(reward).isActive(); ++round) {
            // The monsters are fetched anew each round, since those of the last may be gone. A
            // walk that fails is ignored for the same reason, and the next round picks another
            // target.
            const std::vector<Enemy*> enemies = Stage::Get().FindAll<Enemy>();
            if (!enemies.empty()) std::ignore = WalkTo(*driver, enemies[0]->object().position(), 1.5f);
            if (auto waited = Play("wait 0.5"); !waited) return waited;
        }
        return Place(reward).isActive() ? testing::AssertionSuccess() : testing::AssertionFailure() << "no " << reward;
    }
};

TEST_F(DepthsTest, TheEndDungeonGoesDeeperAndKeepsItsRecord) {
    CurrentSlot().enemySaveDataList[0].deathCount = 1;
    CurrentSlot().enemySaveDataList[kRimeWolf].deathCount = 1;
    // The stairs lead down one floor plus this amount: 1 + 1 + 98 = 100.
    CurrentSozai(Material::EndDungeonFloorStep).haveAmount = 98;
    ASSERT_TRUE(Play("goto MugenEndEntrance\nwait 1"));
    EXPECT_THAT(*MugenEndEntranceMaster::selectedMosnterList, ElementsAre(kRimeWolf));
    EXPECT_FALSE(Place("shortCut").isActive());

    ASSERT_TRUE(Play("walk stairs\nuntil MugenEnd\nwait 0.7"));
    EXPECT_THAT(ObserveGame().texts, Contains("Last Labyrinth 1F").Times(2));
    EXPECT_EQ(Area("west").enemyLevel, 10'100);
    EXPECT_FALSE(Place("golem").isActive() || Place("stairs").isActive());
    ASSERT_TRUE(FightFor("stairs"));
    ASSERT_TRUE(Play("walk stairs\nwait 1"));
    EXPECT_THAT(ObserveGame().texts, Contains("Last Labyrinth 100F"));

    ASSERT_TRUE(FightFor("stairs"));
    ASSERT_TRUE(FightFor("leap"));
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_EQ(Floor(), 100 + 99 + 99);
    // Puts the hero back where the floor begins, so that the walk to the exit does not depend on
    // where the last fight ended.
    Hero::Instance->WarpTo(Place("arrival").position());
    ASSERT_TRUE(Play("walk leave\nwait 0.6\ntap yes\nuntil MugenEndEntrance\nwait 0.1"));
    // Leaving sets the floor back to 1, but the record stays.
    EXPECT_EQ(Floor(), 1);
    EXPECT_GE(CurrentSlot().mugenMaxLevel, 199);
    EXPECT_EQ(CurrentSlot().sendMugenMaxLevel, CurrentSlot().mugenMaxLevel);
}

TEST_F(DepthsTest, TheShortCutTakesItsKeysAndTheVaultLeadsOnToAMilestone) {
    CurrentSlot().mugenMaxLevel = 234'567;
    CurrentSozai(Material::DungeonChestFallback).haveAmount = 10;
    ASSERT_TRUE(Play("goto MugenEndEntrance\nwait 1\nwalk shortCut\nwait 0.6\ntap yes\nuntil MugenEnd"));
    EXPECT_EQ(Floor(), 130'000);

    // One floor short of a milestone: the stairs out of the vault add one and reach 300,000, which
    // has the scene for multiples of 100,000.
    Floor() = 299'999;
    ASSERT_TRUE(Play("goto MugenEndTreasure\nwait 1\nwalk chest3\nwait 2"));
    EXPECT_EQ(count(Material::DungeonChestFallback), 3'099);
    ASSERT_TRUE(Play("goto MugenEndTreasure\nwait 1\nwalk stairs\nuntil MugenEnd100000\nwait 0.1"));
    EXPECT_EQ(CurrentSlot().mugenMaxLevel, 300'000);
    EXPECT_EQ(Area("giant").enemyLevel, 30'009'900);
}

TEST_F(DepthsTest, EveryMilestoneIsReachedByTheStairsAndCanBeLeft) {
    // The order must rise, because the record never falls: after 1,000,000 a visit to 10,000 would
    // not show in it.
    for (const int64_t milestone : {10'000, 100'000, 1'000'000}) {
        SCOPED_TRACE(milestone);
        Floor() = milestone - 1;
        ASSERT_TRUE(Play("goto MugenEndTreasure\nwait 1\nwalk stairs\nuntil MugenEnd" + std::to_string(milestone)));
        ASSERT_TRUE(Play("wait 0.4\nwalk leave\nwait 0.6\ntap yes\nuntil MugenEndEntrance\nwait 1"));
        EXPECT_EQ(CurrentSlot().mugenMaxLevel, milestone);
    }
}

TEST_F(DepthsTest, ThePrisonIsEnteredFromTheCastleAndLeadsBackThere) {
    CurrentSozai(Material::DarkCoin).haveAmount = 3;
    ASSERT_TRUE(Play("goto Castle\nwait 1"));
    Hero::Instance->WarpTo(Place("fromPrison").position());
    ASSERT_TRUE(Play("walk toPrison\nwait 1\ntap yes\nuntil Prison\nwait 1"));
    ASSERT_TRUE(Play("walk leave\nwait 0.6\ntap yes\nuntil Castle\nwait 0.1"));
    // The way back ends exactly on the marker beside the castle's gate.
    EXPECT_EQ(Hero::Instance->object().position(), Place("fromPrison").position());
}

TEST_F(DepthsTest, ThePrisonTakesItsCoinsAndGrowsHarder) {
    // Makes a gate at the hero's own position, so that it is entered without a walk.
    const auto stepIntoAGate = [&] {
        const Template<SceneObject> gate{{"templates/world/PrisonGate"}};
        Instantiate(gate, Stage::Get().scene(), Hero::Instance->object().position());
        return Play("wait 1");
    };
    ASSERT_TRUE(stepIntoAGate());
    EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr("The jailer wants")));
    CloseMessage();

    // Four coins pay for one entry at three, which leaves one.
    CurrentSozai(Material::DarkCoin).haveAmount = 4;
    CurrentSozai(Material::PrisonLevelStep).haveAmount = 2;
    ASSERT_TRUE(stepIntoAGate());
    ASSERT_TRUE(Play("tap yes\nuntil Prison\nwait 1"));
    EXPECT_EQ(count(Material::DarkCoin), 1);
    EXPECT_EQ(Area("west").enemyLevel, 10'000);

    ASSERT_TRUE(FightFor("stairs"));
    ASSERT_TRUE(Play("walk stairs\nwait 1"));
    EXPECT_EQ(Area("west").enemyLevel, 11'200);
    // The record has the level of the floor that was cleared, while the monsters of the next one
    // already stand at 11,200.
    EXPECT_EQ(CurrentSlot().prizonMaxLevel, 10'000);
}

TEST_F(DepthsTest, TheRecordOnlyGrowsAndALeapStopsAtTheLastFloor) {
    CurrentSlot().mugenMaxLevel = 500;
    // A shallower floor than the record changes nothing.
    RecordEndDepth(CurrentSlot(), 300);
    EXPECT_EQ(CurrentSlot().mugenMaxLevel, 500);
    RecordEndDepth(CurrentSlot(), 700);
    EXPECT_EQ(CurrentSlot().mugenMaxLevel, 700);

    EXPECT_EQ(LeapEndFloor(1), 100) << "the floor before the next golem";
    // A whole leap from here would overflow, so it stops at the largest number.
    EXPECT_EQ(LeapEndFloor(kMaxInt64 - 1), kMaxInt64);
}

TEST_F(DepthsTest, TheRulesAtTheirEdges) {
    // A record of 109,999 is still too low for a short cut and leads to floor 1, whereas 234,567
    // led to 130,000 above.
    EXPECT_EQ(EndShortCutFloor(109'999), 1);
    EXPECT_EQ(EndEnemyLevel(10'000), 1'000'000);
    EXPECT_EQ(EndTreasureAmount(1'000'000), 10'000);
    // The species share the roll in bands from zero up: 222 first, then 221, then 220. At floor
    // 200,000 the last band ends between 0.0343 and 0.0345, and beyond it there is no rare
    // monster.
    for (const auto& [roll, species] : {std::pair{0.0003f, 222}, {0.0043f, 221}, {0.0343f, 220}, {0.0345f, -1}}) {
        EXPECT_EQ(RareEndSpecies(200'000, roll), species);
    }
    EXPECT_EQ(RareEndSpecies(50'000'000, 0.091f), -1);
    // Guards stand on the multiples of the period, whatever its sign: 14 fits 7 and 15 fits -5,
    // but 15 and 16 do not. A period of zero has them on floor 7 as well.
    for (const auto& [floor, period, isOn] :
         {std::tuple{7, -1, true}, {7, 0, true}, {14, 7, true}, {15, 7, false}, {15, -5, true}, {16, -5, false}}) {
        EXPECT_EQ(EndGuardsOnFloor(floor, period), isOn) << floor << " " << period;
    }

    // The fixed seed makes the draws the same in each run.
    Random random(1);
    // The scene is that of the largest milestone that divides the floor: 10,000 for 20,000, and
    // 1,000,000 for 2,000,000.
    EXPECT_EQ(DrawEndScene(20'000, random), "MugenEnd10000");
    EXPECT_EQ(DrawEndScene(2'000'000, random), "MugenEnd1000000");
    int vaults = 0;
    for (int draw = 0; draw < 2'000; ++draw) {
        ASSERT_EQ(DrawEndScene(300, random), "MugenEnd");
        vaults += DrawEndScene(301, random) == "MugenEndTreasure";
    }
    // About one draw in a hundred at floor 301 is a vault, so 2,000 draws give about 20. The
    // margin of 14 is some three standard deviations. Floor 300 gives none at all.
    EXPECT_NEAR(vaults, 20, 14);

    // With no species to choose from, the draw falls back on 101.
    EXPECT_EQ(DrawDungeonSpecies({}, random), 101);

    const auto& materials = ResourcesMaster::Get().sozaiTable.All;
    const int treasure = std::ranges::find(materials, 1, &SozaiData::IsEndTreasure)->SaveNumber;
    CurrentSozai(Material{treasure}).AddAmount(5);
    // The slot holds 5 of this treasure. With a limit of 5 it can still be drawn, while with 4 the
    // draw gives the fallback material.
    EXPECT_EQ(DrawEndTreasure(5, random), treasure);
    EXPECT_EQ(DrawEndTreasure(4, random), MaterialNumber(Material::DungeonChestFallback));
}

}  // namespace
}  // namespace vask
