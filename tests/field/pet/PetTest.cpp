/*
 * Follows pets from their summoning through fighting, healing and trailing the hero to their death
 * and revival, and checks the aura that the party gives. Summon creates and initialises a pet, and
 * an enemy can be set down near it that cannot fight back in earnest. Wounds and death are kept in
 * PetLifeStateStore, so they must carry over from one pet object to the next of the same species.
 */
#include "field/pet/Pet.h"

#include "engine/content/Template.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/PetAuraManager.h"
#include "field/pet/PetLifeStateStore.h"
#include "field/pet/PetMoveManager.h"
#include "field/pet/PetParent.h"
#include "field/pet/PetStatusManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

constexpr int kPeaceful = 0;  ///< Its aura is VIT +4.
constexpr int kFighter = 5;
constexpr int kShooter = 7;
constexpr int kHealer = 9;

class PetTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    static Vec2 HeroPosition() { return Hero::Instance->object().position(); }
    static BattleStatus& HeroStatus() { return Hero::Instance->heroStatusManager->bs; }

    static Ref<Pet> Summon(int species) {
        const Ref<Pet> pet = PetParent::CreatePet();
        pet->PetInit(species);
        return pet;
    }

    /// An enemy that the pet sees and the hero cannot reach, and that any hit hurts.
    static Ref<Enemy> PlaceEnemyNear(const Pet& pet) {
        const Ref<Enemy> enemy = Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, PetParent::Instance->object(),
                                             pet.position() + Vec2{7, 0});
        enemy->EnemyInit(nullptr, kPeaceful, 1, false);
        // Cleared after EnemyInit, which has just set the enemy up, so that no defence is left to
        // absorb a hit.
        enemy->statusManger->bs.currentStatus = {};
        enemy->moveManager->SetCurrentMove(0);
        return enemy;
    }

    // The damage is per hit, so 20 with 2 hits takes 40.
    static void Hurt(Pet& pet, int64_t damage, int hits) {
        pet.statusManger->DamageResult({.damage = damage, .damageCount = hits});
    }
};

TEST_F(PetTest, FightersAndShootersKillWhatTheySee) {
    for (const int species : {kFighter, kShooter}) {
        const Ref<Pet> pet = Summon(species);
        const Ref<Enemy> enemy = PlaceEnemyNear(*pet);
        // One hp makes a single successful strike enough to remove the enemy.
        enemy->statusManger->bs._hp = 1;
        ASSERT_TRUE(Play("wait 6"));
        EXPECT_FALSE(enemy) << "species " << species;
        // With its enemy gone, the pet must have come out of its attack.
        EXPECT_FALSE(pet->statusManger->NowAtkBool());
        // Sent away at once, so that the next species has to make its kill alone.
        pet->CloseSummonNoneAnim();
    }
}

TEST_F(PetTest, AHealerHealsInsteadOfStrikingButNotUnderAPanel) {
    // The Ref to the pet is dropped here, but the pet stays in the field and goes on acting.
    const Ref<Enemy> enemy = PlaceEnemyNear(*Summon(kHealer));
    HeroStatus()._hp = 1;
    Hub().SomeThingPanelOpen();
    ASSERT_TRUE(Play("wait 4"));
    EXPECT_EQ(HeroStatus().hp(), 1);

    Hub().SomeThingPanelClose();
    ASSERT_TRUE(Play("wait 4"));
    // At least 10 hp above the 1 it was left with. The enemy's full hp shows that the healer did
    // not strike it.
    EXPECT_GE(HeroStatus().hp(), 11);
    EXPECT_TRUE(enemy->statusManger->GetFullHpBool());
}

TEST_F(PetTest, APetLeftBehindComesBack) {
    const Ref<Pet> pet = Summon(kFighter);
    ASSERT_TRUE(Play("wait 0.5"));
    const float leash = pet->moveManager->ranges().hanaresugiHani;
    // Speeds up the way back so that it fits into the 2 seconds given below.
    pet->moveManager->leashSpeedMultiplier = 10;

    const Vec2 home = HeroPosition();
    // The pet is summoned beside the distant hero, who then jumps home. That leaves it about 5
    // units beyond its leash without its having walked there.
    Hero::Instance->WarpTo(home + Vec2{leash + 5, 0});
    pet->ReSummon();
    Hero::Instance->WarpTo(home);
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_TRUE(pet->moveManager->isHanaresugi());
    EXPECT_TRUE(pet->attentionObject->isShown());

    ASSERT_TRUE(Play("wait 2"));
    EXPECT_LT(Distance(pet->position(), home), pet->moveManager->ranges().approachStopHani);
    // The place where the pet belongs has to move back with the hero, not just the pet itself.
    EXPECT_LE(Distance(pet->summonPos(), home), Pet::addPos + 0.1f);
}

TEST_F(PetTest, WoundsAndDeathOutlastTheObjectUntilARevival) {
    Ref<Pet> pet = Summon(kFighter);
    const int64_t full = pet->statusManger->bs.maxHP;
    Hurt(*pet, 20, 2);
    pet->CloseSummon();
    ASSERT_TRUE(Play("wait 0.5"));
    // Hidden but not yet destroyed, as the old object can still be asked.
    EXPECT_FALSE(pet->object().isShown());

    // A new object, so the missing 40 hp can only have come from the store.
    pet = Summon(kFighter);
    EXPECT_NEAR(pet->statusManger->bs.hp(), full - 40, 1);
    // Three times the largest number must not overflow into healing. The pet leaves the party list
    // at once, its object within 2 seconds.
    Hurt(*pet, kMaxInt64, 3);
    EXPECT_TRUE(Hero::Instance->summonPetList.empty());
    ASSERT_TRUE(Play("wait 2"));
    EXPECT_FALSE(pet);

    // Healing does not raise the dead: a pet summoned after it stays hidden until the store
    // revives the species.
    PetLifeStateStore::Instance->HealToFull(kFighter);
    pet = Summon(kFighter);
    EXPECT_FALSE(pet->object().isShown());

    PetLifeStateStore::Instance->ReviveToFull(kFighter);
    // The same object is called again and must now appear with the hp that the revival gave back.
    pet->ReSummon();
    EXPECT_TRUE(pet->object().isShown());
    EXPECT_EQ(pet->statusManger->bs.hp(), full);
}

TEST_F(PetTest, TheAuraFollowsThePartyAndNeverStacks) {
    const int64_t bare = HeroStatus().stat(StatusType::VIT);
    // The test summons no pet: its place in the preset is enough for the aura.
    CurrentPreset().setPetList[3] = kPeaceful;
    PetAuraManager::Instance->RebuildAll();
    // Rebuilding twice must still give +4 and not +8, so the old bonus has to be replaced and not
    // added to.
    PetAuraManager::Instance->RebuildAll();
    EXPECT_EQ(HeroStatus().stat(StatusType::VIT), bare + 4);

    CurrentPreset().setPetList[3] = SoubiPreset::kEmpty;
    PetAuraManager::Instance->RebuildAll();
    EXPECT_EQ(HeroStatus().stat(StatusType::VIT), bare);
}

}  // namespace
}  // namespace vask
