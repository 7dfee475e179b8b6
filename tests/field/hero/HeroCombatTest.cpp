/*
 * Lets the hero fight by itself and checks the timing of its blows, who is struck, what hurts and
 * heals it, and how bonuses change the gains. Monsters with a chosen hp are set down within reach
 * and kept there, and the tests then wait around the wind-up of about a second. Effects and
 * modifiers are added under a source name and take hold with a rebuild, so the order is add,
 * rebuild, then measure.
 */
#include "base/math/Saturate.h"
#include "engine/content/Template.h"
#include "engine/render/WorldBar.h"
#include "engine/scene/Stage.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroEffectHub.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroStatusManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class HeroCombatTest : public GameTest {
protected:
    void SetUp() override {
        // Edited in the save itself, so the hero has this attribute from the login on.
        ASSERT_TRUE(RestartWithSave([](SaveData& save) { save.saveSlots[0].heroSaveData.attributeNum = 0; }));
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 1"));
    }

    static HeroStatusManager& status() { return *Hero::Instance->heroStatusManager; }
    static HeroModifierHub& modifiers() { return *Hero::Instance->object().Get<HeroModifierHub>(); }
    static int64_t attacks() { return CurrentSlot().kiroku.totalAtkCount; }

    /// Puts a timid monster beside the hero, where it stays.
    static Ref<Enemy> Spawn(int64_t hp = 1'000'000) {
        const Ref<Enemy> enemy = Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, Stage::Get().scene(),
                                             Hero::Instance->object().position() + Vec2{1, 0});
        enemy->EnemyInit(nullptr, 0, 1, false);
        enemy->moveManager->SetCurrentMove(0);
        // The maximum has to be raised before SetMaxHP fills the hp up to it; the other way round
        // the enemy would start wounded.
        enemy->statusManger->bs.maxHP = hp;
        enemy->statusManger->bs.SetMaxHP();
        return enemy;
    }

    // An enemy that has died and left the scene counts as hurt. That test comes first, since an
    // empty Ref has no status to read.
    static bool IsHurt(const Ref<Enemy>& enemy) { return !enemy || !enemy->statusManger->GetFullHpBool(); }
};

TEST_F(HeroCombatTest, AWideWeaponStrikesTheTargetThenTheLatestComersEvenIfTheTargetFalls) {
    status().cachedAtkCount = 3;
    // Braced initializers run from left to right, so the order in the vector is also the order of
    // arrival.
    const std::vector<Ref<Enemy>> enemies{Spawn(1), Spawn(), Spawn(), Spawn()};
    ASSERT_TRUE(Play("wait 1.2"));

    std::vector<bool> hurt;
    hurt.reserve(enemies.size());
    for (const Ref<Enemy>& enemy : enemies) hurt.push_back(IsHurt(enemy));
    // Three blows for four enemies: the first is the target and falls with its 1 hp, the other two
    // go to the last arrivals, and the second is passed over. It then becomes the next target.
    EXPECT_EQ(hurt, (std::vector{true, false, true, true}));
    EXPECT_EQ(attacks(), 1);
    EXPECT_EQ(status().currentTarget, enemies[1]);
}

TEST_F(HeroCombatTest, APanelHoldsTheWindUpAndLosingContactStartsItAgain) {
    const Ref<Enemy> first = Spawn();
    // Short of the first blow, so the bar is partly filled when the message opens.
    ASSERT_TRUE(Play("wait 0.7"));
    const float fill = status().actionBar->value;
    ShowMessage("...");
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_EQ(status().actionBar->value, fill);

    // Destroyed while the message still holds the field, so the wind-up cannot end in a blow in
    // between.
    Destroy(first->object());
    CloseMessage();
    ASSERT_TRUE(Play("wait 1"));
    EXPECT_FALSE(status().actionBar->object().isActive());
    Spawn();
    ASSERT_TRUE(Play("wait 0.7"));
    // Had the first 0.7 seconds been kept, the two would add up to 1.4 and a blow would have
    // fallen by now.
    EXPECT_EQ(attacks(), 0);
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_EQ(attacks(), 1);
}

TEST_F(HeroCombatTest, EnemiesInReachRejoinAnEmptiedMeleeList) {
    const Ref<Enemy> enemy = Spawn();
    ASSERT_TRUE(Play("wait 0.2"));
    // The enemy stays where it is and so makes no new contact. It has to be found again from its
    // being in reach.
    status().HitReset();
    ASSERT_TRUE(Play("wait 1.3"));
    EXPECT_EQ(status().GetHitEnemyList().size(), 1u);
    EXPECT_TRUE(IsHurt(enemy));
}

TEST_F(HeroCombatTest, HazardsIgnoreProtectionButNotInvincibility) {
    const int64_t full = status().bs.hp();
    // A very large reduction, yet the hazard must still take exactly its 30.
    CurrentSozai(Material::DamageReduction).haveAmount = 1000;
    status().SlipDamage(30);
    EXPECT_EQ(status().bs.hp(), full - 30);

    Hero::Instance->isMuteki = true;
    status().SlipDamage(30);
    status().TakeNormalDamage(status().bs);
    EXPECT_EQ(status().bs.hp(), full - 30);

    Hero::Instance->isMuteki = false;
    // The largest possible damage has to end in death and must not wrap round to a positive hp.
    status().SlipDamage(kMaxInt64);
    EXPECT_TRUE(Hero::Instance->isDead);
}

TEST_F(HeroCombatTest, RegenerationWaitsWhileTheHeroIsWholeAndEndsWithItsSource) {
    auto& effects = *Hero::Instance->object().Get<HeroEffectHub>();
    effects.AddTempRegenFlat("spring", 5, 1);
    effects.AddTempRegenTick("spring", 1);
    effects.RebuildAll();
    // Time spent whole must not count. If it did, the first tick would come 0.2 seconds after the
    // wound and three would fit into the 2.5 seconds instead of two.
    ASSERT_TRUE(Play("wait 0.8"));
    status().AddHp(-50);
    status().AddSp(-5);
    ASSERT_TRUE(Play("wait 2.5"));
    // Two ticks of 5 hp and 1 sp: 50 missing becomes 40, and 5 missing becomes 3.
    EXPECT_EQ(status().bs.hp(), status().bs.maxHP - 40);
    EXPECT_EQ(status().bs.sp(), status().bs.maxSP - 3);

    effects.RemoveTemp("spring");
    effects.RebuildAll();
    ASSERT_TRUE(Play("wait 4"));
    EXPECT_EQ(status().bs.hp(), status().bs.maxHP - 40);
}

TEST_F(HeroCombatTest, MultipliersAndPotionsScaleWhatAKillGives) {
    modifiers().AddTempMisc("charm", MiscEffect::ExpGain, 1);
    modifiers().AddTempMisc("charm", MiscEffect::DropRate, 3);
    modifiers().AddTempMisc("charm", MiscEffect::CaptureRate, -2);
    modifiers().RebuildFromAccessories();
    EXPECT_FLOAT_EQ(HeroModifierHub::GetCachedDropChance(), 0.04f);
    // Scaled up, one half is held at 1; scaled below nothing, the capture chance is held at 0.
    EXPECT_EQ(HeroModifierHub::ApplyDropChanceS(0.5f), 1);
    EXPECT_EQ(HeroModifierHub::ApplyCaptureChanceS(0.5f), 0);

    // Both potions must be running before the grant. Together with the doubled gain they make a
    // grant of 2 fill 52 percent of the bar.
    CurrentSlot().addExpItemLimit = CurrentSlot().addExpItemLimitB = 1;
    HeroModifierHub::Grant(HugeExp::FromLong(2));
    EXPECT_NEAR(Hero::Instance->ExpRatio(), 0.52f, 1e-4f);
    ASSERT_TRUE(Play("wait 0.3\n state"));
    // The potion's name may be printed in either language.
    EXPECT_THAT(printed, testing::AnyOf(testing::HasSubstr("Sprout Soda"), testing::HasSubstr("若葉のソーダ")));
}

TEST_F(HeroCombatTest, AnAccessoryThatLevelsByAKillStrengthensTheHeroAtOnce) {
    constexpr int kCopperRing = 0;
    CurrentSlot().GetAccessoryData(kCopperRing).level = 1;
    CurrentHero().SetAcce(0, kCopperRing);
    // Tells the slots of the change made in the save, so that the ring is already counted in the
    // value read next.
    Hero::Instance->accessorySlotManager->NotifyExternalChange();
    const int64_t before = status().bs.stat(StatusType::ATK);

    CurrentSozai(Material::AccessoryKills).haveAmount = 1000;
    // With 1 hp it falls to the first blow. Nothing in the test asks for a recount after that, so
    // the stronger ATK must come from the kill itself.
    Spawn(1);
    ASSERT_TRUE(Play("wait 1.2"));
    EXPECT_GT(status().bs.stat(StatusType::ATK), before);
}

}  // namespace
}  // namespace vask
