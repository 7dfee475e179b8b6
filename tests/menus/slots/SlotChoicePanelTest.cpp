/*
 * Tests the list from which accessories and spells are put into the hero's slots. The fixture
 * makes two accessories owned by setting their level to 1. The tests then choose by tapping names,
 * and check the effect on attack, the loadout's lists, the slot's price and the favourites filter.
 * A chosen entry goes into the loadout at once, and SaveAndRestart shows that it is kept.
 */
#include "engine/scene/Stage.h"
#include "field/hero/AccessoryLevelingManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/accessory/AccessorySlots.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr int kCopperRing = 0;  // Adds ATK, and takes three kills to its second level.
constexpr int kAcornCharm = 1;

class SlotChoicePanelTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
        for (const int number : {kCopperRing, kAcornCharm}) CurrentSlot().GetAccessoryData(number).level = 1;
    }

    // Saves by hand, since these tests restart from the middle of the game and not by way of the
    // title.
    void SaveAndRestart() {
        SaveData::Save();
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
    }

    static int64_t attack() {
        return Hero::Instance->heroStatusManager->bs.currentStatus[static_cast<size_t>(StatusType::ATK)];
    }
};

TEST_F(SlotChoicePanelTest, AWornAccessoryStrengthensTheHeroLevelsAndOutlastsARestart) {
    const int64_t bare = attack();
    ASSERT_TRUE(Play("tap status\n tap accessory0"));
    EXPECT_FALSE(Play("tap dew_pendant")) << "it is not owned";
    ASSERT_TRUE(Play("tap copper_ring"));
    const int64_t worn = attack();
    EXPECT_GT(worn, bare);
    ASSERT_TRUE(Play("back\n back"));
    EXPECT_FALSE(IsFrozen());

    // Three kills bring the ring to its second level, and the fourth is the 1 in \"1/6\" towards
    // the next.
    for (int kill = 0; kill < 4; ++kill) Hero::Instance->accessoryLevelingManager->RegisterKillForEquipped();
    SaveAndRestart();
    EXPECT_GT(attack(), worn);
    ASSERT_TRUE(Play("tap status\n tap accessory0"));
    EXPECT_THAT(ObserveGame().texts, IsSupersetOf({"Lv.2", "1/6"}));
    // Tapping the accessory that is already worn takes it off, so attack falls back to the bare
    // value.
    ASSERT_TRUE(Play("tap copper_ring"));
    EXPECT_EQ(attack(), bare);
}

TEST_F(SlotChoicePanelTest, ASecondSlotTakesRankAndGoldAndCannotShareAnAccessory) {
    CurrentHero().SetAcce(0, kCopperRing);
    ASSERT_TRUE(Play("tap status"));
    EXPECT_FALSE(Play("tap accessory1/unlockButton"));

    CurrentHero().storyRank = 3;
    // One gold short: with the rank reached the button now works and asks, but the yes ends in the
    // message about too little gold and the slot stays locked.
    CurrentSlot()._gold = AccessorySlotPrice(1) - 1;
    ASSERT_TRUE(Play("back\n tap status\n tap accessory1/unlockButton\n tap yes\n wait 1"));
    EXPECT_THAT(ObserveGame().texts, Contains(LocalizationManager::GetCommon("資金不足")));
    EXPECT_FALSE(CurrentHero().accessoryUnlockList[1]);

    CurrentSlot().AddGold(1);
    // The first tap puts away the refusal. The extra gold piece makes the purse equal to the
    // price, which is enough and leaves zero.
    ASSERT_TRUE(Play("tap textBG\n wait 1\n tap accessory1/unlockButton\n tap yes\n wait 1\n tap textBG\n wait 1"));
    EXPECT_EQ(CurrentSlot().gold(), 0);
    ASSERT_TRUE(Play("tap accessory1"));
    // The ring sits in slot 0, so slot 1 refuses it. In the list below, -1 stands for an empty
    // slot.
    EXPECT_FALSE(Play("tap copper_ring"));
    ASSERT_TRUE(Play("tap acorn_charm"));
    EXPECT_THAT(CurrentPreset().setAcceList, ElementsAre(kCopperRing, kAcornCharm, -1, -1, -1));
}

TEST_F(SlotChoicePanelTest, TheFilterLeavesOnlyFavourites) {
    ASSERT_TRUE(Play("tap status\n tap accessory0\n tap acorn_charm/favourite\n tap favouritesOnly"));
    EXPECT_FALSE(Play("tap copper_ring"));
    // The filter is still on after coming back from growth, so dropping the one favourite empties
    // the list.
    ASSERT_TRUE(Play("tap growth\n back\n tap acorn_charm/favourite"));
    EXPECT_THAT(ObserveGame().texts, Contains(LocalizationManager::GetCommon("accessoryList.empty")));
}

TEST_F(SlotChoicePanelTest, ALearntSpellFillsOneSlotAndGetsItsButton) {
    for (const int number : {0, 1}) CurrentSlot().magicDataList[number].getBoolInt = 1;
    // The second choice replaces the first in slot 0, which frees lantern_ring for slot 2. Slot 1
    // is skipped and must stay -1, so spells keep their places and do not move up.
    ASSERT_TRUE(Play("tap status\n tap magic0\n tap lantern_ring\n tap ember_burst\n back\n tap magic2"));
    EXPECT_FALSE(Play("tap ember_burst")) << "the first slot has it";
    EXPECT_FALSE(Play("tap rust_rain")) << "it is not learnt";
    ASSERT_TRUE(Play("tap lantern_ring\n back\n back"));
    EXPECT_TRUE(Header().homeMagicButtonParent->magicButtons[2]->object().isShown());

    SaveAndRestart();
    EXPECT_THAT(CurrentPreset().setMagicList, ElementsAre(0, -1, 1, -1, -1));
}

}  // namespace
}  // namespace vask
