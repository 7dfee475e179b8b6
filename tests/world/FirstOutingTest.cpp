/*
 * Plays the first region from home to the first rank by scripted touches, then restarts and checks
 * that the progress was kept. The steps run in one test and lean on one another: the early fights
 * earn the level, gold and materials and must also bring in the pet that WatchThePetFight summons.
 * Helpers look monsters up on the stage again as they go, since these move and die in the middle
 * of a step.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

constexpr int kEmberBurst = 0;
constexpr int kLanternRing = 1;
constexpr int kBramblehorn = 10;

/// Stands in for the menus: the bell, a sure capture, two magics, and points enough to spare the test the grind.
void Prepare(SaveData& save) {
    SaveSlot& slot = save.saveSlots[0];
    slot.isGettingPet = true;
    slot.sozaiDataList[MaterialNumber(Material::Capture)].haveAmount = 1;
    HeroSaveData& hero = slot.heroSaveData;
    for (const int magic : {kEmberBurst, kLanternRing}) {
        slot.magicDataList[magic].getBoolInt = 1;
        hero.magicUnlockList[magic] = true;
        // Puts each magic in the place of its own number, so magic 0 answers to the button magic1
        // and magic 1 to magic2.
        hero.SetMagic(magic, magic);
    }
    hero.statusPointList = {400, 20, 400, 20, 100, 100, 0};
}

/// The first region, played by touches alone.
class FirstOutingTest : public GameTest {
protected:
    static Vec2 HeroPlace() { return Hero::Instance->object().position(); }
    static int HeroSp() { return Hero::Instance->heroStatusManager->bs.sp(); }

    static int MaterialsFound() {
        int sum = 0;
        for (int number = 0; number <= 6; ++number) sum += count(Material{number});
        return sum;
    }

    static Ref<Enemy> NearestEnemy() {
        const std::vector<Enemy*> all = Stage::Get().FindAll<Enemy>();
        const auto distance = [](const Enemy* enemy) { return Distance(enemy->object().position(), HeroPlace()); };
        // Gives null on a field without monsters, which callers must expect; min_element on an
        // empty list would return its end, which must not be dereferenced.
        return all.empty() ? nullptr : *std::ranges::min_element(all, {}, distance);
    }

    /// Walks up to the nearest monster, and at last onto what it drops, until the goal is met.
    testing::AssertionResult FightUntil(const std::function<bool()>& isDone) {
        for (int round = 0; round < 120 && !isDone(); ++round) {
            const Ref<Enemy> enemy = NearestEnemy();
            // Without a monster the empty Status counts as a success, so the round just waits for
            // the next one to appear.
            const Status walked = enemy ? WalkTo(*driver, enemy->object().position(), 1.5f) : Status();
            if (!walked) return testing::AssertionFailure() << walked.error().message;
            if (auto waited = Play("wait 0.7"); !waited) return waited;
        }
        return isDone() ? testing::AssertionSuccess() : testing::AssertionFailure() << "the fight went on too long";
    }

    /// Comes within `reach` of a monster.
    Ref<Enemy> Stalk(float reach) {
        EXPECT_TRUE(driver->WaitUntil("a monster", [] { return bool(NearestEnemy()); }));
        Ref<Enemy> enemy = NearestEnemy();
        while (enemy && Distance(enemy->object().position(), HeroPlace()) > reach) {
            // Aims one unit inside the reach, so Stalk(8) walks to 7 and a drifting monster is
            // still near enough. The reach must be above 1.
            if (!WalkTo(*driver, enemy->object().position(), reach - 1)) return nullptr;
        }
        return enemy;
    }

    static bool IsHurt(const Ref<Enemy>& enemy) {
        // A reference that has gone null stands for a slain monster and counts as hurt.
        return !enemy || enemy->statusManger->bs.hp() < enemy->statusManger->bs.maxHP;
    }

    static ptrdiff_t CountWounded() {
        const auto isWounded = [](Enemy* enemy) { return IsHurt(enemy) && enemy->statusManger->bs.hp() > 0; };
        return std::ranges::count_if(Stage::Get().FindAll<Enemy>(), isWounded);
    }

    void CastBothMagics() {
        const Ref<Enemy> far = Stalk(8);
        ASSERT_TRUE(far && !IsHurt(far));
        int sp = HeroSp();
        ASSERT_TRUE(Play("tap magic1\nwait 0.1"));
        // SP may rise during the short wait, so only a drop would show that the magic went off too
        // early.
        EXPECT_GE(HeroSp(), sp) << "it is only armed";
        ASSERT_TRUE(driver->Touch(Camera::Main()->WorldToScreen(far->object().position())));
        EXPECT_LT(HeroSp(), sp);
        ASSERT_TRUE(Play("wait 0.8"));
        EXPECT_TRUE(IsHurt(far));

        ASSERT_TRUE(FightUntil([] { return Hero::Instance->level > 1 && HeroSp() >= 6; }));
        sp = HeroSp();
        ASSERT_TRUE(Play("tap magic2"));
        EXPECT_LT(HeroSp(), sp);
    }

    /// The hero fells these at one blow, so a wounded monster is the pet's doing.
    void WatchThePetFight() {
        // Prepare sets no pet, so this one must have been caught in the fights before.
        ASSERT_GE(CurrentPreset().setPetList[0], 0);
        ASSERT_TRUE(Play("tap pet1/myButton"));
        ASSERT_EQ(Hero::Instance->summonPetList.size(), 1u);
        // The count is taken once, when the lambda is made: with one monster wounded before, the
        // pet has struck when two are.
        const auto isFighting = [before = CountWounded()] { return CountWounded() > before; };
        for (int round = 0; round < 40; ++round) {
            Stalk(4);
            if (driver->WaitUntil("the pet's blow", isFighting, 2)) return;
        }
        FAIL() << "the pet struck nothing";
    }

    void CheckThatAPanelStopsTheField() {
        const auto snapshot = [] {
            std::vector<std::pair<float, float>> places{{HeroPlace().x, HeroPlace().y}};
            for (const Enemy* enemy : Stage::Get().FindAll<Enemy>()) {
                places.emplace_back(enemy->object().position().x, enemy->object().position().y);
            }
            return std::pair(places, ObserveGame().hero->hp);
        };
        ASSERT_TRUE(Play("tap headerPanel/settings\nwait 2"));  // The slain fade meanwhile.
        ASSERT_TRUE(IsFrozen());
        const auto before = snapshot();
        // The hero's own place is the first entry, so more than one means there is a monster whose
        // stillness can be checked.
        ASSERT_GT(before.first.size(), 1u);
        ASSERT_TRUE(Play("wait 4"));
        EXPECT_EQ(snapshot(), before);
        ASSERT_TRUE(Play("back\nwait 4"));
        // The field must move again in the same span, which shows that the stillness before came
        // from the panel.
        EXPECT_NE(snapshot(), before);
    }

    static auto Progress() {
        // The tuple holds copies, so it can still be compared after the restart has replaced the
        // hero and the save.
        return std::tuple(Hero::Instance->level, CurrentSlot().gold(), MaterialsFound(), CurrentPreset().setPetList,
                          CurrentHero().storyRank);
    }
};

TEST_F(FirstOutingTest, FromHomeToTheFirstRankAndThroughARestart) {
    ASSERT_TRUE(RestartWithSave(Prepare));
    ASSERT_TRUE(Play("login 0\nwait 1\nwalk toMap01_1\nuntil Map01_1\nwait 1.5"));
    const int64_t firstGold = CurrentSlot().gold();

    ASSERT_NO_FATAL_FAILURE(CastBothMagics());
    ASSERT_TRUE(FightUntil([&] { return CurrentSlot().gold() > firstGold && MaterialsFound() > 0; }));
    ASSERT_NO_FATAL_FAILURE(CheckThatAPanelStopsTheField());
    ASSERT_NO_FATAL_FAILURE(WatchThePetFight());

    ASSERT_TRUE(Play("walk toMap01_2\nuntil Map01_2\nwait 1"));
    ASSERT_TRUE(driver->WaitUntil("the hill's reminder of the stat points", IsFrozen, 10));
    ASSERT_TRUE(ReadToTheEnd(*driver));
    ASSERT_TRUE(Play("walk toMap01_3\nuntil Map01_3\nwait 1\nwalk boss"));
    ASSERT_TRUE(driver->WaitUntil("the boss's words", IsFrozen, 10));
    ASSERT_TRUE(Play("tap textBG\nwait 0.2\ntap textBG"));
    ASSERT_TRUE(FightUntil([] { return CurrentSlot().enemySaveDataList[kBramblehorn].deathCount > 0; }));
    EXPECT_EQ(CurrentHero().storyRank, 1);
    EXPECT_THAT(ObserveGame().open, testing::Contains("TextWindowPanel"));

    const auto progress = Progress();
    // No save is prepared here, so what Progress finds afterwards comes from what the play itself
    // has stored.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(Play("login 0"));
    EXPECT_EQ(Progress(), progress);
}

}  // namespace
}  // namespace vask
