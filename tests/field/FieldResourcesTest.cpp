/*
 * Plays out shots, traps, drops and spells in a running game and checks what becomes of them. The
 * fixture restarts from a save and logs in; a test then puts things on the stage through
 * FieldResources or a template, lets game time pass with Wait and reads the outcome. That outcome
 * comes from the save, from a status or from a count of the objects still on the stage. Places are
 * given relative to the hero, so the checks rest on distances and delays and not on map
 * coordinates.
 */
#include "field/FieldResources.h"

#include "engine/scene/Stage.h"
#include "field/drops/DropGold.h"
#include "field/drops/DropItem.h"
#include "field/drops/MyDropItem.h"
#include "field/drops/PickUp.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/magic/Magic.h"
#include "field/shots/Bullet.h"
#include "field/shots/TrapBullet.h"
#include "field/shots/TrapShooter.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/toasts/GetContent.h"
#include "support/GameTest.h"

namespace vask {
namespace {

/// Stands still and counts its hits.
struct Dummy : TakeDamage {
    int hits = 0;
    void TakeNormalDamage(const BattleStatus&) override { ++hits; }
};

class FieldResourcesTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        Wait(1);
    }

    // A failed ASSERT_TRUE ends this helper and not the calling test, which carries on with the
    // failure recorded.
    void Wait(float seconds) { ASSERT_TRUE(driver->Wait(seconds)); }

    // Returns an unsigned count, hence the 0u and 1u that it is compared with.
    template <class T>
    static size_t Shown() {
        return Stage::Get().FindAll<T>().size();
    }

    static Vec2 Beside(float x) { return HeroPosition() + Vec2{x, 0}; }
    static SozaiSaveData& Held() { return CurrentSlot().sozaiDataList[0]; }

    static BattleStatus Shooter() {
        BattleStatus shooter;
        shooter.myBulletSize = 1;
        shooter.stat(StatusType::ATK) = 5;
        shooter.stat(StatusType::LUK) = 1000;
        return shooter;
    }

    static Ref<Enemy> SpawnEnemy(Vec2 position) {
        const auto enemy = Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, Stage::Get().scene(), position);
        enemy->EnemyInit(nullptr, 0, 500, false);
        return enemy;
    }
};

TEST_F(FieldResourcesTest, AnEnemyShotWaitsOutAGameStopAndThenHitsTheHero) {
    const BattleStatus& hero = Hero::Instance->heroStatusManager->bs;
    FieldResources::GetBullet(0)->Init(true, Shooter(), Beside(2), HeroPosition());
    Hub().SomeThingPanelOpen();
    // Twice the half second that the same flight is given below, so a shot that kept moving under
    // the panel would have hit by now.
    Wait(1);
    EXPECT_EQ(hero.hp(), hero.maxHP);
    Hub().SomeThingPanelClose();
    Wait(0.5f);
    EXPECT_LT(hero.hp(), hero.maxHP);
    EXPECT_EQ(Shown<Bullet>(), 0u);
}

TEST_F(FieldResourcesTest, AnArenaShotHitsOnlyItsTargetAndOutlivesIt) {
    Dummy& target = Stage::Get().scene().AddChild("target").Add<Dummy>();
    target.object().SetPosition(Beside(2));
    // The path from one unit left of the hero to two units right leads across the hero before it
    // reaches the target.
    FieldResources::GetBullet(1)->ArenaInit(Shooter(), target, Beside(-1), Beside(2));
    Wait(1);
    EXPECT_EQ(target.hits, 1);

    FieldResources::GetBullet(1)->ArenaInit(Shooter(), target, Beside(-1), Beside(2), 1.5f);
    // The target goes before the second shot has moved, so the bullet has to finish its flight
    // without it: still there after 1 second, gone after 2, with 1.5 as its last argument.
    Destroy(target.object());
    Wait(1);
    EXPECT_EQ(Shown<Bullet>(), 1u);
    Wait(1);
    EXPECT_EQ(Shown<Bullet>(), 0u);
}

TEST_F(FieldResourcesTest, ATrapFiresUpToItsLimit) {
    Instantiate(Template<TrapShooter>{{"templates/field/shots/TrapShooter"}}, Stage::Get().scene(), Beside(3));
    Wait(0.9f);
    EXPECT_EQ(Shown<TrapBullet>(), 0u);
    // Now 2.9 seconds in. The exact count shows both that the trap has fired and that it has not
    // gone past one shot.
    Wait(2);
    EXPECT_EQ(Shown<TrapBullet>(), 1u);
}

TEST_F(FieldResourcesTest, NearCoinsComeAtOnceAndFarOnesAfterAWait) {
    const int64_t before = CurrentSlot().gold();
    FieldResources::CreateDropGold(7, Beside(1.5f));
    FieldResources::CreateDropGold(100, Beside(10));
    Wait(1);
    // Different amounts tell the two drops apart: 7 means that the near one alone has arrived, 107
    // that both have.
    EXPECT_EQ(CurrentSlot().gold(), before + 7);
    Wait(1);
    EXPECT_EQ(CurrentSlot().gold(), before + 107);
}

TEST_F(FieldResourcesTest, TheSettingSwitchesPickUpToasts) {
    // The silent pass comes first, so no toast from the other pass can still be showing when zero
    // is expected. Both passes collect 3, which makes 6 in the end.
    for (const bool isOn : {false, true}) {
        CurrentSlot().isSozaiMessage = isOn;
        FieldResources::CreateDropItem(0, Beside(2), 3);
        Wait(1);
        EXPECT_EQ(Shown<GetContent>(), isOn ? 1u : 0u);
    }
    EXPECT_EQ(Held().haveAmount, 6);
}

TEST_F(FieldResourcesTest, AutomaticPickUpTakesAFarMaterialAsSoonAsItLands) {
    for (const bool isAuto : {true, false}) {
        CurrentSlot().isAutoSozai = isAuto;
        // Read anew in each pass, because the automatic one has already added 2.
        const int before = Held().haveAmount;
        FieldResources::CreateDropItem(0, Beside(500), 2);
        Wait(0.2f);
        EXPECT_EQ(Held().haveAmount, before);
        Wait(0.3f);
        EXPECT_EQ(Held().haveAmount, isAuto ? before + 2 : before);
    }
}

TEST_F(FieldResourcesTest, AMaterialPutDownStaysUntilTheHeroComesBack) {
    const Ref<MyDropItem> item = FieldResources::CreateMyDropItem(0);
    Wait(0.5f);
    // The item is moved instead of the hero. Using it here also relies on its having lain there
    // for half a second without being picked up.
    item->object().SetPosition(Beside(3));
    Wait(0.5f);
    item->object().SetPosition(Beside(1.5f));
    Wait(0.5f);
    EXPECT_FALSE(item);
    EXPECT_EQ(Held().haveAmount, 1);
}

TEST_F(FieldResourcesTest, NothingFollowsTheHeroToTheNextMap) {
    FieldResources::CreateDropItem(0, Beside(500), 1);
    FieldResources::CreateDropGold(1, Beside(500));
    FieldResources::GetBullet(FieldResources::kPetBullet)->Init(false, Shooter(), Beside(5), Beside(6));
    Hub().GoToNextMap("Home");
    Wait(0.5f);
    // Counts cannot be negative, so a sum of zero means that no object of the three kinds is left.
    EXPECT_EQ(Shown<DropItem>() + Shown<DropGold>() + Shown<Bullet>(), 0u);
}

TEST_F(FieldResourcesTest, EverySpellStrikesWithinItsReachOnlyAndNotDuringAGameStop) {
    for (const MagicData& spell : ResourcesMaster::Get().magicTable.All) {
        SCOPED_TRACE(spell.Name_en);
        Hero::Instance->heroStatusManager->bs.stat(StatusType::INT) = 200;
        // The spell is centred on the near enemy, and the far one stands 15 units from that
        // centre.
        const Ref<Enemy> near = SpawnEnemy(Beside(100));
        const Ref<Enemy> far = SpawnEnemy(Beside(115));
        // A reference into the near enemy, which must therefore survive the spell for the later
        // checks to read it.
        BattleStatus& taker = near->statusManger->bs;
        taker.stat(StatusType::DEF) = 100;
        taker.stat(StatusType::M_DEF) = 0;

        const Ref<Magic> magic = FieldResources::CreateMagic(spell, Beside(100));
        Hub().SomeThingPanelOpen();
        Wait(0.5f);
        EXPECT_EQ(taker.hp(), taker.maxHP);
        Hub().SomeThingPanelClose();
        Wait(0.8f);

        EXPECT_FALSE(magic);
        EXPECT_LT(taker.hp(), taker.maxHP);
        // DEF starts at 100 so that the one spell that halves it shows as 50, while the others
        // must leave it alone.
        EXPECT_EQ(taker.stat(StatusType::DEF), spell.SaveNumber == 2 ? 50 : 100);
        EXPECT_TRUE(far->statusManger->GetFullHpBool());
    }
}

}  // namespace
}  // namespace vask
