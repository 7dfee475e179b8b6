/*
 * Tests how spawn areas fill, refill and name their enemies, and how boss areas and the clear
 * switch build on them. Areas are added to the village at a chosen distance from the hero, set up
 * through their fields and then left to run by the clock or filled at once with SpawnWave. Kill
 * and Clear empty them without a fight. The results are read from the area's list, the name
 * labels, the log and a recorder that stands in for the audio output.
 */
#include "field/enemy/EnemyCreater.h"

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "engine/text/WorldLabel.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyClearSwitchManager.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"
#include "support/RecordingOutput.h"

namespace vask {
namespace {

using testing::HasSubstr;

// Species numbers. They serve as entries of an area's list and as indices into enemySaveDataList,
// and the names expected below depend on them.
constexpr int kDewdrop = 0;
constexpr int kHoneydrop = 9;
constexpr int kBramblehorn = 10;

/// Areas set down in the village, too far from the hero for a fight to begin.
class SpawnAreaTest : public GameTest {
protected:
    void SetUp() override {
        // Goes into the config before the restart, ahead of the login and of the first tune that
        // the tests read back.
        config.engine.audioOutput = audio;
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    // Callers set the area's fields straight after this call and before the next Wait, so no frame
    // runs with half the setup.
    template <class Area = EnemyCreater>
    Area& AddArea(float distance = 20) {
        SceneObject& object = Stage::Get().scene().AddChild("area");
        object.SetPosition(Hero::Instance->object().position() + Vec2{distance, 0});
        return object.Add<Area>();
    }

    BossEnemyCreater& AddBossArea() {
        auto& area = AddArea<BossEnemyCreater>();
        area.bossEnemyNumber = kBramblehorn;
        return area;
    }

    void Wait(float seconds) { ASSERT_TRUE(driver->Wait(seconds)); }

    // Deals exactly the hp that is left in a single hit, passed straight to DamageResult, so
    // neither attack nor defence has a say.
    static void Kill(Enemy& enemy) { enemy.statusManger->DamageResult({enemy.statusManger->bs.hp(), false, 1}); }

    // Ends only because a killed enemy leaves the list within the call. No frame passes in
    // between.
    static void Clear(EnemyCreater& area) {
        while (area.AliveCount() > 0) Kill(*area.enemyList.back());
    }

    // Callers take a screenshot just before this, so that the labels have been laid out against
    // one another for the present crowd.
    static int ShownNames(const EnemyCreater& area) {
        return static_cast<int>(std::ranges::count_if(
            area.enemyList, [](const auto& enemy) { return !enemy->enemyNameText->isCrowdedOut(); }));
    }

    std::shared_ptr<RecordingOutput> audio = std::make_shared<RecordingOutput>();
};

TEST_F(SpawnAreaTest, WaitsForTheHeroAndForTheFieldToMove) {
    // 49 and 51 lie on either side of the distance at which an area wakes. The trap area is well
    // inside it and still has to stay empty.
    EnemyCreater& near = AddArea(49);
    EnemyCreater& far = AddArea(51);
    EnemyCreater& trap = AddArea();
    trap.isTrapCreater = true;

    ShowMessage("…");
    // The same two seconds are enough for a spawn once the message is closed, so the zero is owed
    // to the message.
    Wait(2);
    EXPECT_EQ(near.AliveCount(), 0);

    CloseMessage();
    Wait(2);
    EXPECT_EQ(near.AliveCount(), 1);
    EXPECT_EQ(far.AliveCount() + trap.AliveCount(), 0);
}

TEST_F(SpawnAreaTest, SpreadsAWaveOverFramesAndOverItsSquare) {
    EnemyCreater& area = AddArea(30);
    area.createHani = 4;
    area.SpawnWave(25);
    std::vector<int> counts;
    while (!area.HasSpawnedInitialWave()) {
        ASSERT_TRUE(driver->Step());
        counts.push_back(area.AliveCount());
    }
    // A wave of 25 comes in steps of ten: 10, 20, then the last 5. Other counts may appear in
    // between, as a frame need not add anyone.
    EXPECT_THAT(counts, testing::IsSupersetOf({10, 20, 25}));
    // With room for the few frames' steps aside that the crowd has taken since.
    for (const Ref<Enemy>& enemy : area.enemyList) {
        EXPECT_TRUE(Rect::Around({}, {9, 9}).Contains(enemy->object().localPosition));
    }
}

TEST_F(SpawnAreaTest, RefillsOnlyWhatIsMissingAndEverLater) {
    EnemyCreater& cleared = AddArea();
    EnemyCreater& full = AddArea();
    EnemyCreater& finite = AddArea();
    finite.finiteMode = true;
    // With a time of 2, the areas cleared at 1.5 seconds must still be empty at 2.5, and the one
    // that refills has its enemy back by 3.5.
    for (EnemyCreater* area : {&cleared, &full, &finite}) area->reCreateTime = 2;
    Wait(1.5f);
    Clear(cleared);
    Clear(finite);
    Wait(1);
    EXPECT_EQ(cleared.AliveCount(), 0);

    Wait(1);
    EXPECT_EQ(cleared.AliveCount(), 1);
    EXPECT_EQ(full.AliveCount(), 1);
    EXPECT_EQ(finite.AliveCount(), 0);
    EXPECT_FLOAT_EQ(full.addInterval, 0.2f);

    CurrentSozai(Material::SteadySpawns).isFirstGot = true;
    // Longer than reCreateTime, so the interval would have had time to grow again if the material
    // did not hold it at 0.2.
    Wait(3);
    EXPECT_FLOAT_EQ(full.addInterval, 0.2f);
}

TEST_F(SpawnAreaTest, ARareEnemyKeepsItsNameInACrowd) {
    // In sight, and the wave on one spot, before its walkers have shouldered one another apart.
    EnemyCreater& crowd = AddArea(6);
    crowd.enemyNumberList = {kDewdrop};
    crowd.SpawnWave(5);
    EnemyCreater& rare = AddArea(6.5f);
    rare.rareEnemyNumber = kHoneydrop;
    // At 100 the wave is sure to bring the rare species, so the label can be checked letter by
    // letter.
    rare.rareRate = 100;
    rare.enemyLevel = 1200;
    // Set before the wave, like the level. The full count is what puts the [Ex] line under the
    // name, and 1200 is shown with its thousands separator.
    CurrentSlot().enemySaveDataList[kHoneydrop].getCount = ResourcesMaster::MAX_PET_GOSEI;
    rare.SpawnWave(1);
    Wait(0.05f);
    ASSERT_TRUE(Engine::Get().Screenshot());
    EXPECT_EQ(rare.enemyList[0]->enemyNameText->text(), "Honeydrop Lv.1,200 \n[Ex]");
    EXPECT_EQ(ShownNames(rare), 1);
    EXPECT_LT(ShownNames(crowd), 3);

    // With the rare enemy gone, its place is free and at least one of the crowd's names has to
    // come back.
    Clear(rare);
    Wait(0.05f);
    ASSERT_TRUE(Engine::Get().Screenshot());
    EXPECT_GE(ShownNames(crowd), 1);
}

TEST_F(SpawnAreaTest, AWaveOnOneSpotStandsSideBySide) {
    EnemyCreater& crowd = AddArea(3);
    crowd.enemyNumberList = {kDewdrop};
    crowd.SpawnWave(5);
    Wait(2);
    for (const Ref<Enemy>& one : crowd.enemyList) {
        const Vec2 place = one->moveManager->position();
        for (const Ref<Enemy>& other : crowd.enemyList) {
            if (other != one) {
                EXPECT_GT(Distance(place, other->moveManager->position()), 1.5f);
            }
        }
    }
}

TEST_F(SpawnAreaTest, ReportsASpeciesThatDoesNotExist) {
    AddArea().SetEnemyLevelAndEnemyNum(1, 9999);
    // Calls the driver directly, because the fixture's Wait would count the expected failure as a
    // failed test. Exactly one error must be logged, and it must name the number.
    EXPECT_FALSE(driver->Wait(2));
    EXPECT_THAT(log.Take(LogLevel::Error), testing::ElementsAre(HasSubstr("9999")));
}

TEST_F(SpawnAreaTest, ABossReturnsByTheClockInTheSaveAndThenInCompany) {
    CurrentSlot().rankMessageList = {"Home1"};  // The village has had its say about the new rank.
    CurrentSozai(Material::BossCount).haveAmount = 200;
    // With the rank already held, the kill brings up no rank message that would stop the field.
    CurrentHero().storyRank = 1;
    BossEnemyCreater& first = AddBossArea();
    Wait(4);
    ASSERT_EQ(first.AliveCount(), 1);
    EXPECT_EQ(first.enemyList[0]->enemyNameText->text(), "★Bramblehorn Lv.1 ");
    EXPECT_EQ(first.GetNextRespawnTime(), -1);
    Clear(first);
    Wait(5);
    // The first area is gone, so the second can know of the death only through the save. It is
    // empty 15 seconds after the kill and filled by 25, now with three bosses.
    Destroy(first.object());

    BossEnemyCreater& second = AddBossArea();
    Wait(10);
    EXPECT_EQ(second.AliveCount(), 0);
    Wait(10);
    EXPECT_EQ(second.AliveCount(), 3);
}

TEST_F(SpawnAreaTest, ABossHasItsTuneAndMendsWhileTheHeroIsNear) {
    const std::string villageTune = audio->music;
    BossEnemyCreater& area = AddBossArea();
    Wait(4);
    EXPECT_EQ(audio->music, "Music/boss");

    // Only distances matter here, so the boss stands where it is put.
    Enemy& boss = *area.enemyList.at(0);
    boss.moveManager->SetEnabled(false);
    const auto standOff = [&](float distance) {
        boss.object().SetPosition(Hero::Instance->object().position() + Vec2{distance, 0});
        Wait(3);
    };
    BattleStatus& status = boss.statusManger->bs;
    // One hp makes any mending visible. Nothing may come back at 30 or 36 units; at 14 units three
    // seconds bring exactly one tenth of maxHP.
    status._hp = 1;
    standOff(30);
    EXPECT_EQ(audio->music, "Music/boss");
    standOff(36);
    EXPECT_EQ(audio->music, villageTune);
    EXPECT_EQ(status.hp(), 1);
    standOff(14);
    EXPECT_EQ(status.hp(), 1 + status.maxHP / 10);
}

TEST_F(SpawnAreaTest, TheClearSwitchWaitsForEveryAreaEvenIfAWaveFallsAtOnce) {
    EnemyCreater& early = AddArea();
    // At 60 units this area does not wake by itself, so its wave is still owed when the early one
    // has been cleared.
    EnemyCreater& late = AddArea(60);
    SceneObject& stairs = Stage::Get().scene().AddChild("stairs");
    stairs.Hide();
    auto& clearSwitch = Stage::Get().scene().AddChild("switch").Add<EnemyClearSwitchManager>();
    clearSwitch.targetCreators = {early, late};
    clearSwitch.objectsToToggle = {stairs};
    Wait(1.5f);
    Clear(early);
    EXPECT_FALSE(stairs.isShown());

    // Connected before the wave, so the enemy dies while it is being created. The switch must
    // count that wave as come and beaten, though no frame ever shows it alive.
    EnemyCreater::OnEnemyCreated.Connect(&late, Kill);
    late.SpawnWave(1);
    Wait(0.1f);
    EXPECT_TRUE(stairs.isShown());
}

}  // namespace
}  // namespace vask
