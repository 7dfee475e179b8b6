/*
 * Watches enemies notice, approach and strike the hero, and checks what a kill is worth. The
 * fixture disarms the hero, Spawn places an enemy at an offset from it, and Hit wounds an enemy
 * without any attack behind it. Scripted waits then let the field run, after which the tests
 * compare distances, the hero's hp and the counters in the save.
 */
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/Pet.h"
#include "field/pet/PetParent.h"
#include "field/pet/PetStatusManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

// Species numbers, passed to EnemyInit and used as indices into enemySaveDataList. The two that
// the kill test uses must differ.
constexpr int kTimid = 0;
constexpr int kFierce = 2;
constexpr int kShooter = 7;
constexpr int kFirstBoss = 10;

/// The hero stands at home and never gets a blow in, so that the enemies can be watched.
class EnemyFightTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 1"));
        hero().atkDistance = -4;
    }

    static HeroStatusManager& hero() { return *Hero::Instance->heroStatusManager; }
    static float DistanceToHero(const Enemy& enemy) {
        return Distance(enemy.object().position(), hero().object().position());
    }

    static Ref<Enemy> Spawn(int species, Vec2 fromHero, bool isBoss = false) {
        const Ref<Enemy> enemy = Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, Stage::Get().scene(),
                                             hero().object().position() + fromHero);
        // Comes before EnemyInit, so the enemy is already marked as a boss when its species is set
        // up.
        if (isBoss) enemy->SetAsBoss();
        enemy->EnemyInit(nullptr, species, 1, false);
        // Set after EnemyInit, so that the blows are equally weak whatever stats the species
        // brings.
        enemy->statusManger->bs.stat(StatusType::ATK) = 5;
        return enemy;
    }

    static void Hit(Enemy& enemy, int64_t damage) {
        enemy.statusManger->DamageResult({.damage = damage, .damageCount = 1});
    }
};

TEST_F(EnemyFightTest, ATimidEnemyFightsOnlyOnceHurtAndNeverUnderAPanel) {
    const Ref<Enemy> enemy = Spawn(kTimid, {2, 0});
    enemy->moveManager->moveHani = 0;
    ASSERT_TRUE(Play("wait 4"));
    EXPECT_TRUE(hero().GetMaxHPBool());

    Hit(*enemy, 1);
    // Hurt now, the enemy has its reason to fight, but the message holds it back for 4 seconds.
    // Without the message 3 are enough for a blow.
    ShowMessage("...");
    ASSERT_TRUE(Play("wait 4"));
    EXPECT_TRUE(hero().GetMaxHPBool());

    CloseMessage();
    ASSERT_TRUE(Play("wait 3"));
    EXPECT_FALSE(hero().GetMaxHPBool());
}

TEST_F(EnemyFightTest, MagicDrawsAnEnemyFromAfarAfterAPause) {
    const Ref<Enemy> near = Spawn(kFierce, {20, 0});
    // On the far side of the hero, so neither enemy is in the other's way. The call must reach 20
    // units but not 31.
    const Ref<Enemy> far = Spawn(kFierce, {-31, 0});
    for (const Ref<Enemy>& enemy : {near, far}) enemy->moveManager->NotifyHeroDamaged();
    ASSERT_TRUE(Play("wait 0.25"));
    // Still standing after a quarter of a second. By 1.3 seconds the near enemy has covered about
    // 3.5 units, which puts it at 16.5.
    EXPECT_NEAR(DistanceToHero(*near), 20, 0.01);
    ASSERT_TRUE(Play("wait 1.05"));
    EXPECT_NEAR(DistanceToHero(*near), 16.5, 0.3);
    EXPECT_NEAR(DistanceToHero(*far), 31, 0.01);
}

TEST_F(EnemyFightTest, AFoeClosesInToItsReachFromEverySide) {
    struct Case {
        int species;
        bool isBoss;
        float distance;  ///< Within sight.
    };
    for (const auto& [species, isBoss, distance] : {Case{kFierce, false, 5}, Case{kFirstBoss, true, 7}}) {
        for (const Vec2 side : {Vec2{0, -1}, Vec2{0, 1}, Vec2{1, 0}}) {
            const Ref<Enemy> enemy = Spawn(species, side * distance, isBoss);
            enemy->moveManager->moveHani = 0;
            // Rouses species that would otherwise keep to themselves, so both cases begin the same
            // way.
            Hit(*enemy, 1);
            ASSERT_TRUE(Play("wait 4"));
            EXPECT_LT(DistanceToHero(*enemy), enemy->moveManager->atkHani) << species << " from " << side.y;
            // Removed and given a moment to go, so that the next enemy comes in alone and cannot
            // be jostled.
            Destroy(enemy->object());
            ASSERT_TRUE(Play("wait 0.1"));
        }
    }
    // Checked once for all the approaches: at least one of them must have ended in a blow.
    EXPECT_FALSE(hero().GetMaxHPBool());
}

TEST_F(EnemyFightTest, AShooterHitsFromWhereItStands) {
    const Ref<Enemy> enemy = Spawn(kShooter, {8, 0});
    ASSERT_TRUE(Play("wait 4"));
    EXPECT_FALSE(hero().GetMaxHPBool());
    // No hit was needed to provoke it, and the narrow tolerance rules out any step towards the
    // hero.
    EXPECT_NEAR(DistanceToHero(*enemy), 8, 0.01);
}

TEST_F(EnemyFightTest, APetDrawsTheBlowsOnlyWhenStrictlyNearer) {
    const Ref<Pet> pet = PetParent::CreatePet();
    pet->PetInit(kTimid);
    const Vec2 heroAt = hero().object().position();
    const Vec2 midway = Lerp(heroAt, pet->position(), 0.5f);
    // At the midpoint both are equally far, and the tie goes to the hero. A tenth of the way on,
    // the pet is at 45 percent of the gap and the hero at 55, so the pet is chosen.
    EXPECT_EQ(GetNearestChara(midway), &hero());
    EXPECT_EQ(GetNearestChara(Lerp(midway, pet->position(), 0.1f)), pet->statusManger.get());
}

TEST_F(EnemyFightTest, AKillPaysOnceWithOrWithoutEffects) {
    for (const bool isEffect : {true, false}) {
        // A different species in each pass lets both expect a count of 1 from zero.
        const int species = isEffect ? kTimid : kFierce;
        CurrentSlot().isEffect = isEffect;
        CurrentSlot().isGettingPet = true;
        const Ref<Enemy> enemy = Spawn(species, {3, 0});
        const HugeExp missing = Hero::Instance->GetNextLevelExpHuge();

        Hit(*enemy, 100'000);
        // A second blow on an enemy that is already dead. It must not raise the counters again.
        enemy->statusManger->TakeNormalDamage(hero().bs);
        EXPECT_EQ(CurrentSlot().enemySaveDataList[species].deathCount, 1);
        EXPECT_EQ(CurrentSlot().enemySaveDataList[species].getCount, 1);
        EXPECT_NE(Hero::Instance->GetNextLevelExpHuge(), missing);
        // Read in the same frame: spells must lose sight of the dead enemy at once, even while its
        // body is still fading.
        EXPECT_TRUE(hero().GetMagicHaniEnemyList().empty());

        ASSERT_TRUE(Play("wait 0.1"));
        // The Ref turns false once the object is destroyed. With effects the body is still there
        // after 0.1 seconds; without them it has gone.
        EXPECT_EQ(static_cast<bool>(enemy), isEffect);
        ASSERT_TRUE(Play("wait 2"));
        EXPECT_FALSE(enemy);
    }
}

TEST_F(EnemyFightTest, ABossGivesItsRankWithAMessageTheFirstTime) {
    CurrentSlot().rankMessageList = {"Home1"};  // The village has had its say about the new rank.
    Hit(*Spawn(kFirstBoss, {9, 0}, true), 100'000);
    EXPECT_EQ(CurrentHero().storyRank, 1);
    EXPECT_GT(CurrentSlot().enemySaveDataList[kFirstBoss].beforeDeathTime, 0);
    // The message stops the field, so it has to be closed before the second boss can be met.
    EXPECT_TRUE(IsFrozen());

    CloseMessage();
    ASSERT_TRUE(Play("wait 3"));
    Hit(*Spawn(kFirstBoss, {9, 0}, true), 100'000);
    // The rank is already held, so this kill adds to the boss count without stopping the game.
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(CurrentSlot().kiroku.totalBossCount, 2);
}

}  // namespace
}  // namespace vask
