/*
 * Drops gimmicks, built from templates or from bare JSON, at the hero's feet and checks what they
 * do to him, to a hidden target or to their own objects. PlaceWithTarget keeps one gimmick at a
 * time, while Place leaves earlier ones lying. Conditions are read from the save, so a test sets
 * pets, ranks or times before it places the gimmick that depends on them. The last tests count how
 * often a watcher reports its areas finished.
 */
#include "PlacingTest.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyCreater.h"
#include "field/hero/HeroStatusManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "world/gimmicks/EnemyChecker.h"
#include "world/gimmicks/SuperTenseiObject.h"

namespace vask {
namespace {

class GimmickTest : public PlacingTest {
protected:
    /// A gimmick under the hero's feet whose argument names a hidden object, which is returned.
    SceneObject& PlaceWithTarget(const std::string& name, const std::string& argument = "opens") {
        if (last_) Destroy(*last_);
        // Both objects go in with one call, so that the gimmick can find its target by name. With
        // the argument "to" the second one gets "with": {"to": "target"}.
        last_ = Place(R"({"name": "target", "active": false, "position": [3, 0]}, {"template": "templates/world/)" +
                      name + R"(", "with": {")" + argument + R"(": "target"}})");
        // The reference holds only until the next call, which destroys this object with its
        // holder.
        return *last_->Find("target");
    }

    static int64_t Hp() { return Hero::Instance->heroStatusManager->bs.hp(); }

private:
    Ref<SceneObject> last_;
};

TEST_F(GimmickTest, APadSendsTheHeroBackOnlyAfterHeHasSteppedOffIt) {
    const Vec2 start = HeroPosition();
    Place(R"({"name": "a", "template": "templates/world/WarpPad", "with": {"to": "b"}},
             {"name": "b", "template": "templates/world/WarpPad", "with": {"to": "a"}, "position": [0, 4]})");
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_LT(Distance(HeroPosition(), start + Vec2{0, 4}), 0.1f);

    // The second pad lies at (0, 4). The hero steps to (2, 4), off the pad, and then onto it
    // again, and only this fresh step carries him back to the start.
    for (const Vec2 step : {Vec2{2, 4}, Vec2{0, 4}}) {
        Hero::Instance->WarpTo(start + step);
        ASSERT_TRUE(Play("wait 0.3"));
    }
    EXPECT_LT(Distance(HeroPosition(), start), 0.1f);
}

TEST_F(GimmickTest, APetsWarpNeedsThatPet) {
    const Vec2 start = HeroPosition();
    CurrentPreset().setPetList[0] = 48;
    PlaceWithTarget("ManorWarp", "to");
    Read("If only");
    EXPECT_LT(Distance(HeroPosition(), start), 0.1f);

    const Vec2 target = PlaceWithTarget("DesertWarp", "to").position();
    Read("knows the way");
    EXPECT_LT(Distance(HeroPosition(), target), 0.1f);
}

TEST_F(GimmickTest, AHazardRestsUnderAWindowAndASpringHeals) {
    const int64_t full = Hp();
    Place(R"({"template": "templates/world/Hazard", "with": {"damage": 3}})");
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_EQ(Hp(), full - 6);

    Place(R"({"template": "templates/world/HealingSpring"})");
    Read("good as new");
    // The hazard still lies under the hero, so a strike while the message is open would leave him
    // short of full.
    EXPECT_EQ(Hp(), full);
}

TEST_F(GimmickTest, HiddenThingsAppearOnlyOnceEarned) {
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"GuardedPassage", [] { CurrentSlot().enemySaveDataList[108].deathCount = 1; }},
        {"StoryPassage", [] { ++CurrentHero().storyRank; }},
        {"LoneAltar", [] { CurrentPreset().setPetList[0] = SoubiPreset::kEmpty; }},
        {"KeyLever", [] { CurrentSozai(Material::GimmickKey).AddAmount(1); }},
    };
    // Starting values that earn nothing yet: StoryPassage stays hidden at rank 5 and opens at 6,
    // and a pet in the first place keeps LoneAltar shut.
    CurrentHero().storyRank = 5;
    CurrentPreset().setPetList[0] = 1;
    const Vec2 start = HeroPosition();
    const auto isRevealedBy = [&](const std::string& name) {
        Hero::Instance->WarpTo(start);
        const SceneObject& target = PlaceWithTarget(name);
        CloseMessage();
        return target.isShown();
    };
    for (const auto& [name, earn] : cases) {
        EXPECT_FALSE(isRevealedBy(name)) << name;
        earn();
        EXPECT_TRUE(isRevealedBy(name)) << name;
    }
    EXPECT_TRUE(isRevealedBy("Ambush"));
}

TEST_F(GimmickTest, TheAltarAnswersOnlyARecordBelowItsTime) {
    Tracked listener;
    int answers = 0;
    SuperTenseiObject::accepted.Connect(&listener, [&] { ++answers; });
    // The order matters, as answers adds up: the refused 0 (no record) and 180 (not below the
    // limit) leave it at 0, and 179.5 then brings it to 1, which equals true.
    for (const float best : {0.0f, 180.0f, 179.5f}) {
        CurrentSlot().rtaBestTimeList[3] = best;
        SceneObject& altar = Place(R"({"template": "templates/world/SuperRebirthAltar"})");
        Read("altar");
        Destroy(altar);
        CloseMessage();
        EXPECT_EQ(answers, best == 179.5f) << best;
    }
}

TEST_F(GimmickTest, ChecksKeepOrRemoveTheirObjects) {
    for (int pet = 0; pet < 10; ++pet) CurrentSlot().enemySaveDataList[pet].getCount = 1;
    // Pets 0 to 9 are all caught but only 4 is taken along, so TakePetChecker turns 5 away. With
    // ten caught, a need of 9 passes and 10 does not: the count must be above it.
    CurrentPreset().setPetList[0] = 4;
    const std::pair<std::string, bool> cases[] = {
        {R"("TakePetChecker": {"petNumber": 4})", true},
        {R"("TakePetChecker": {"petNumber": 5})", false},
        {R"("PetAmountTradeChecker": {"needPetAmount": 9})", true},
        {R"("PetAmountTradeChecker": {"needPetAmount": 10})", false},
        {R"("ArenaKey_TreasureRate": {"rate": 1})", true},
        {R"("ArenaKey_TreasureRate": {"rate": 0})", false},
        {R"("EnemyCreateChecker": {"needKillCount": 1})", true},
        {R"("EnemyCreateChecker": {"needKillCount": 1, "isCount": true})", false},
        {R"("DestroyObject": {})", false},
    };
    for (const auto& [check, stays] : cases)
        EXPECT_EQ(Place("{" + check + "}").children().size(), size_t{stays}) << check;
}

TEST_F(GimmickTest, ASpawnAreaKeepsUpWithTheHero) {
    CurrentHero().superTenseiCount = 3;
    SceneObject& holder = Place(R"({"template": "templates/field/SpawnArea", "LevelUpdater": {"targerCreater": "."}})");
    EXPECT_EQ(holder.GetAllBelow<EnemyCreater>().front()->enemyLevel, 301);
}

/// The watchers of the game do nothing at the end, so this one counts.
struct CountingWatcher : EnemyDeathEvent {
    int completions = 0;
    void CompleteEvent() override { ++completions; }
};

TEST_F(GimmickTest, AWatcherGivesItsAreasFourSecondsOfPlayToBegin) {
    const auto& watcher = Place("").Add<CountingWatcher>();
    // Five seconds under the message and three after it make eight, yet nothing completes: only
    // the time in play counts, and it passes four during the last wait.
    ShowMessage("Wait");
    ASSERT_TRUE(Play("wait 5"));
    CloseMessage();
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_EQ(watcher.completions, 0);
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_EQ(watcher.completions, 1);
}

TEST_F(GimmickTest, AWatcherWaitsForTheLastEnemyOfAllItsAreas) {
    SceneObject& holder = Place(R"(
        {"name": "a", "position": [30, 0], "EnemyCreater": {"finiteMode": true, "enemyNumberList": [1]}},
        {"name": "b", "position": [-30, 0], "EnemyCreater": {"finiteMode": true, "enemyNumberList": [1]}},
        {"EnemyChecker": {"checkCreaterList": ["a", "b"], "createEnemyNumber": 1, "createPosObject": "a"}})");
    auto& watcher = holder.Add<CountingWatcher>();
    watcher.checkCreaterList = holder.GetAllBelow<EnemyChecker>().front()->checkCreaterList;
    // With an empty list the loop below would run no check at all.
    ASSERT_EQ(watcher.checkCreaterList.size(), 2u);
    ASSERT_TRUE(Play("wait 5"));
    for (const Ref<EnemyCreater>& area : watcher.checkCreaterList) {
        // On the second pass this shows that losing the first area's enemy alone completes
        // nothing.
        EXPECT_EQ(watcher.completions, 0);
        ASSERT_EQ(area->AliveCount(), 1);
        area->DeleteEnemy(*area->enemyList.back());
        ASSERT_TRUE(Play("wait 0.5"));
    }
    EXPECT_EQ(watcher.completions, 1);
}

}  // namespace
}  // namespace vask
