/*
 * Plays scripted touches against the header's magic, pet and item buttons and compares what they
 * show with the save and the field. The fixture writes a small party into the save before the
 * login, so the header is built from it. Play runs a script of taps and waits and gives a result
 * to assert on, while the helpers look up the live object at each call. Some tests then change the
 * model directly and check that the buttons follow.
 */
#include "hud/HeaderPanel.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/hero/MagicCircle.h"
#include "field/pet/Pet.h"
#include "field/pet/PetLifeStateStore.h"
#include "field/pet/PetStatusManager.h"
#include "model/combat/DamageResult.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/CautionPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

/// At home with two aimed magics around an instant one, two pets, and two items of which one has run out.
class HeaderPanelTest : public GameTest {
protected:
    // The preset goes in before the login. In its lists -1 is an empty place, so the pets stand at
    // indexes 0 and 2. The summoning flag and the spell points belong to the running game and are
    // set after the login.
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData& save) {
            SaveSlot& slot = save.slotInPlay();
            slot.heroSaveData.GetCurrentPreset().setMagicList = {0, 1, 2, -1, -1};
            slot.heroSaveData.GetCurrentPreset().setPetList = {0, -1, 1, -1, -1};
            slot.enemySaveDataList[0].getCount = slot.enemySaveDataList[1].getCount = 1;
            slot.shortCutList = {0, 1, -1, -1, -1};
            slot.useItemDataList[0].haveAmount = 2;
            slot.useItemDataList[1].haveAmount = 0;
        }));
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 1"));
        HomePetButtonParent::isSummonEnable = true;
        hero().bs.maxSP = hero().bs._sp = 100;
    }

    static HeroStatusManager& hero() { return *Hero::Instance->heroStatusManager; }
    static bool isAiming() { return Hero::Instance->magicCircle->object().isShown(); }
    static auto casts() { return CurrentSlot().kiroku.totalMagicAtkCount; }
    // Slots count from 0 here but from 1 in the scripts: "magic1" is magic(0). The same holds for
    // the pets and the shortcut items.
    static HomeMagicButton& magic(int slot) { return *Header().homeMagicButtonParent->magicButtons[slot]; }
    static HomePetButtonParent& party() { return *Header().homePetButtonParent; }
    static HomePetButton& pet(int slot) { return *party().homePetButtonList[slot]; }
};

TEST_F(HeaderPanelTest, AnAimedMagicIsCastByTheNextTouchButNotByOneOnAMagicButton) {
    ASSERT_TRUE(Play("tap magic1\n wait 0.1"));
    EXPECT_TRUE(isAiming());
    // A second tap on the same button takes the aim back. Had it stayed armed, this touch would
    // have cast, and the count of 0 below would fail.
    ASSERT_TRUE(Play("tap magic1\n wait 0.5\n touch 300 500"));
    EXPECT_FALSE(isAiming());
    ASSERT_TRUE(Play("tap magic1\n wait 0.1\n tap magic3\n wait 0.1"));
    EXPECT_EQ(casts(), 0);

    ASSERT_TRUE(Play("touch 300 500"));
    EXPECT_EQ(casts(), 1);
    // The first magic is still ready and the third is cooling down, so the last button tapped
    // decided what the touch cast.
    EXPECT_TRUE(magic(0).isMagicEnable());
    EXPECT_FALSE(magic(2).isMagicEnable());
    EXPECT_LT(hero().bs.sp(), 100);
}

TEST_F(HeaderPanelTest, AnInstantMagicDisarmsAndCoolsDownOnlyWhileTheFieldRuns) {
    // One cast is expected from the whole script: the instant magic fires and drops the aim of the
    // first, so the touch casts nothing, and the last tap meets a button that is still cooling
    // down.
    ASSERT_TRUE(Play("tap magic1\n wait 0.1\n tap magic2\n touch 300 500\n tap magic2"));
    EXPECT_EQ(casts(), 1);

    ASSERT_TRUE(Play("tap settings"));
    // A full interval passes with the settings open and the button stays off. The same interval
    // after closing them turns it on.
    ASSERT_TRUE(driver->Wait(hero().magicInterval));
    EXPECT_FALSE(magic(1).isMagicEnable());
    ASSERT_TRUE(Play("back"));
    ASSERT_TRUE(driver->Wait(hero().magicInterval));
    EXPECT_TRUE(magic(1).isMagicEnable());
}

TEST_F(HeaderPanelTest, AMagicNeedsExactlyItsCost) {
    // Six points are enough for the second magic but not for the third, whose cover is completely
    // filled though it was never cast.
    hero().bs.maxSP = hero().bs._sp = 6;
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_TRUE(magic(1).isMagicEnable());
    EXPECT_FALSE(magic(2).isMagicEnable());
    EXPECT_EQ(magic(2).fillImage->fillAmount, 1);
}

TEST_F(HeaderPanelTest, ARecalledPetIsLockedForThreeSecondsAndARebindingDestroysIt) {
    ASSERT_TRUE(Play("tap pet1/myButton\n wait 1"));
    ASSERT_TRUE(pet(0).isPetOut());
    const Ref<Pet> summoned = pet(0).summonPet();

    ASSERT_TRUE(Play("tap pet1/myButton\n wait 1.5"));
    EXPECT_FALSE(pet(0).isPetOut());
    EXPECT_FALSE(pet(0).myButton->isInteractable);
    // 1.5 of the 3 locked seconds are left, and the text rounds them up to 2. Another 1.6 seconds
    // bring the wait to 3.1, just past the lock.
    EXPECT_EQ(pet(0).intervalText->text(), "2");
    ASSERT_TRUE(Play("wait 1.6\n tap pet1/myButton\n wait 1"));
    // The second summoning brings back the same object, which the recall had only hidden. Binding
    // the party again is what destroys it, and the reference then reads as empty.
    EXPECT_TRUE(summoned->object().isShown());

    party().PanelInit();
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_FALSE(summoned);
}

TEST_F(HeaderPanelTest, NoPetComesOutWhileItIsDeadOrTheMapForbidsIt) {
    PetLifeStateStore::Instance->SetDead(0, true);
    party().HealPresetPets_AliveOnly();
    EXPECT_FALSE(pet(0).myButton->isInteractable);

    // The revival comes first so that death cannot be the cause of the refusal: the tap now
    // reaches the button, and the map flag alone stops it.
    party().RevivePresetPets_ToFull();
    HomePetButtonParent::isSummonEnable = false;
    ASSERT_TRUE(Play("tap pet1/myButton"));
    EXPECT_FALSE(pet(0).summonPet());
    EXPECT_TRUE(Hub().cautionPanel->object().isShown());
}

TEST_F(HeaderPanelTest, HealingReachesARecalledPetAndOneRevivedAsItFallsComesOutAnew) {
    ASSERT_TRUE(Play("tap pet1/myButton\n wait 1\n tap pet1/myButton\n wait 1"));
    // A recalled pet keeps its object, so its status can still be read and healed while it is off
    // the field.
    PetStatusManager& status = *pet(0).summonPet()->statusManger;
    status.bs._hp = 1;
    party().HealPresetPets_AliveOnly();
    EXPECT_EQ(status.bs.hp(), status.bs.maxHP);

    ASSERT_TRUE(Play("tap pet1/myButton\n wait 1"));
    DamageResult blow;
    blow.damage = status.bs.maxHP;
    blow.damageCount = 1;
    // The blow equals the full health and the revival follows with no frame played in between, so
    // it meets a pet that is still falling.
    status.DamageResult(blow);
    party().RevivePresetPets_ToFull();
    ASSERT_TRUE(Play("tap pet1/myButton\n wait 2"));
    EXPECT_TRUE(pet(0).isPetOut());
    EXPECT_TRUE(pet(0).myButton->isInteractable);
}

TEST_F(HeaderPanelTest, ExperienceIsSharedByPresenceAndMaterials) {
    const auto earned = [](int species) {
        const EnemySaveData& saved = CurrentSlot().enemySaveDataList[species];
        return saved.petExpM * std::pow(10, saved.petExpE);
    };
    // Only the first pet is out. Five materials of its attribute add half: 1000 becomes 1500,
    // while the resting pet gets nothing.
    ASSERT_TRUE(Play("tap pet1/myButton\n wait 1"));
    CurrentSozai(PetExpMaterial(pet(0).species().Attribute)).haveAmount = 5;
    party().AddExpPets(HugeExp::FromLong(1000));
    EXPECT_NEAR(earned(0), 1500, 0.01);
    EXPECT_EQ(earned(1), 0);
    EXPECT_NE(pet(0).levelText->text(), "Lv.1");

    // The boost makes the material bonus a hundred times larger, from 0.5 to 50, so 1000 now
    // yields 51'000. The 500 resting materials give the other pet half of the 1000.
    CurrentSozai(Material::PetBonusBoost).isFirstGot = true;
    CurrentSozai(Material::RestingPetExp).haveAmount = 500;
    party().AddExpPets(HugeExp::FromLong(1000));
    EXPECT_NEAR(earned(0), 1500 + 51'000, 0.01);
    EXPECT_NEAR(earned(1), 500, 0.01);
}

TEST_F(HeaderPanelTest, FirstCapturesFillTheFreeSlotsOnly) {
    // Four captures meet three empty places: 5, 6 and 7 fill them from the left around the pets
    // already set, and 8 finds none.
    for (const int species : {5, 6, 7, 8}) party().AddGetPetCheck(species);
    EXPECT_THAT(CurrentPreset().setPetList, testing::ElementsAre(0, 5, 1, 6, 7));
    EXPECT_EQ(pet(1).GetSaveNumber(), 5);
}

TEST_F(HeaderPanelTest, AShortcutUsesOnlyWhatIsHeld) {
    std::vector<int> used;
    ShortCutContent::itemUsed.Connect(&Header(), [&used](int item) { used.push_back(item); });
    // Both taps are accepted, but the signal comes for item 0 alone, because none of item 1 is
    // held.
    ASSERT_TRUE(Play("tap item1\n tap item2"));
    EXPECT_THAT(used, testing::ElementsAre(0));
}

}  // namespace
}  // namespace vask
