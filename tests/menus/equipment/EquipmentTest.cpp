/*
 * Wears and upgrades equipment through the list and the upgrade screen, and checks the rules for
 * chance and offer directly. The fixture owns two weapons besides piece 0. Tests set levels and
 * materials through references into the current slot, open the weapon list and then work by taps.
 * A button that takes no tap is part of what they check, since it is how the screens show that an
 * upgrade cannot be paid for or has reached its end.
 */
#include "menus/equipment/SoubiLevelUpPanel.h"
#include "menus/equipment/SoubiPanel.h"
#include "menus/equipment/SoubiPrefabContent.h"
#include "model/ResourcesMaster.h"
#include "model/equipment/UpgradeRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

constexpr int kSword = 1;  // An upgrade takes one each of materials 0 and 1.
constexpr int kFork = 2;

class EquipmentTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
        sword().getBoolInt = CurrentSlot().soubiDataList[kFork].getBoolInt = 1;
    }

    static SoubiSaveData& sword() { return CurrentSlot().soubiDataList[kSword]; }
    static int& held(int material) { return CurrentSlot().sozaiDataList[material].haveAmount; }
    static SoubiLevelUpPanel& forge() { return *Hub().soubiLevelUpPanel; }

    // Hidden rows stay in the panel's list, so they are filtered out here. The order is that of
    // the list.
    static std::vector<int> Listed() {
        std::vector<int> pieces;
        for (const auto& row : Hub().soubiPanel->soubiContentList) {
            if (row->object().isShown()) pieces.push_back(row->soubiNum);
        }
        return pieces;
    }

    // The wait lets the list finish building. Without it the loading overlay is still up.
    testing::AssertionResult OpenWeapons() { return Play("tap status\n tap kind0\n wait 1"); }
};

TEST_F(EquipmentTest, APieceIsWornAndUpgradedAndARestartHasIt) {
    // Enough for two upgrades: the first is certain at level 0, and the second starts at 99
    // percent, which one booster lifts to 100. The add button then goes off, as more would be
    // wasted.
    held(0) = held(1) = 2;
    CurrentSozai(Material::UpgradeBooster).haveAmount = 5;
    ASSERT_TRUE(OpenWeapons());
    ASSERT_TRUE(Play("tap soubi1\n tap soubi1/kyokaButton\n tap kyoukaButton\n tap soubiLevelUpPanel/addButton"));
    EXPECT_FALSE(forge().addButton->isInteractable) << "success is certain";
    ASSERT_TRUE(Play("tap kyoukaButton"));
    // The second upgrade used the last materials, so the button goes off and the label explains
    // it.
    EXPECT_FALSE(forge().kyoukaButton->isInteractable);
    EXPECT_TRUE(forge().disableLabel->isShown());

    ASSERT_TRUE(Play("back\n back\n back"));
    EXPECT_FALSE(IsFrozen()) << "a success takes no back-key entry";

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(CurrentHero().GetCurrentSoubi(0), kSword);
    EXPECT_EQ(sword().plusAmount, 2);
    EXPECT_EQ(held(0), 0);
    // One booster was spent of the 5.
    EXPECT_EQ(count(Material::UpgradeBooster), 4);
}

TEST_F(EquipmentTest, HoldingRepeatsThroughFailuresUntilTheCapClosesTheScreen) {
    // Level 97 gives a chance of 3 percent, so one held press makes more than one failed try and
    // shows that holding repeats.
    sword().plusAmount = 97;
    held(0) = held(1) = CurrentSozai(Material::UpgradeBooster).haveAmount = 1'000;
    ASSERT_TRUE(OpenWeapons());
    ASSERT_TRUE(Play("tap soubi1/kyokaButton\n hold kyoukaButton 1"));
    const Kiroku& records = CurrentSlot().kiroku;
    EXPECT_GT(records.soubiKyokaMissCount, 1);

    while (forge().addButton->isInteractable) ASSERT_TRUE(Play("tap soubiLevelUpPanel/addButton"));
    ASSERT_TRUE(Play("hold kyoukaButton 2"));
    EXPECT_EQ(sword().plusAmount, 100);
    EXPECT_FALSE(forge().isOpen());
    // A failure costs a material as well. Besides the misses there were three successes, from 97
    // to 100.
    EXPECT_EQ(held(0), 1'000 - records.soubiKyokaMissCount - 3);
}

TEST_F(EquipmentTest, AGoldUpgradeProceedsWheneverItsButtonIsOn) {
    ResourcesMaster::Get().soubiTable.All[kSword].ALL = 2;
    sword().plusAmount = 1'100;
    // One upgrade costs 20'000'000 gold and leaves 19'999'999, one short of paying that again, so
    // the button no longer takes a tap.
    CurrentSlot()._gold = 39'999'999;
    ASSERT_TRUE(OpenWeapons());
    ASSERT_TRUE(Play("tap soubi1/goldKyokaButton"));
    EXPECT_EQ(sword().goldLevel, 1);
    EXPECT_EQ(CurrentSlot().gold(), 19'999'999);
    EXPECT_FALSE(Play("tap soubi1/goldKyokaButton"));
}

TEST_F(EquipmentTest, TheFavouritesModeKeepsTheWornPiece) {
    ASSERT_TRUE(OpenWeapons());
    EXPECT_THAT(Listed(), testing::ElementsAre(0, kSword, kFork));
    ASSERT_TRUE(Play("tap soubi2/favourite\n tap soubiPanel/favouritesOnly"));
    // Piece 0 is no favourite but stays listed because it is worn. The sword is neither and
    // disappears.
    EXPECT_THAT(Listed(), testing::ElementsAre(0, kFork));
}

TEST_F(EquipmentTest, ClosingWhileTheListIsBuiltTakesTheOverlayDown) {
    // No wait follows the tap, so the list is caught in the middle of its build.
    ASSERT_TRUE(Play("tap status\n tap kind0"));
    ASSERT_TRUE(Hub().loadingPanel->object().isShown());
    ASSERT_TRUE(Play("back"));
    EXPECT_FALSE(Hub().loadingPanel->object().isShown());
    ASSERT_TRUE(Play("tap kind1\n wait 1"));
    // The next kind shows its own single piece, with nothing left over from the interrupted weapon
    // list.
    EXPECT_THAT(Listed(), testing::ElementsAre(50));
}

TEST_F(EquipmentTest, RatesAndOffersFollowTheLevels) {
    using enum UpgradeOffer;
    // The chance is 100 less the level, with 10 for each booster, and stays within 1 and 100:
    // level 95 with 3 boosters gives 5 + 30 = 35. Materials are offered below a cap of 100 plus
    // the hammers, so 1'001 hammers still leave room at level 1'100. Without that room gold takes
    // over at 1'100, until gold level 300.
    const struct {
        int level, goldLevel, hammers, boosters;
        float rate;
        UpgradeOffer offer;
    } cases[] = {
        {0, 0, 0, 0, 100, Materials}, {50, 0, 0, 0, 50, Materials},        {95, 0, 0, 3, 35, Materials},
        {99, 0, 0, 0, 1, Materials},  {100, 0, 0, 20, 100, None},          {1'099, 0, 999, 0, 1, None},
        {1'100, 299, 0, 0, 1, Gold},  {1'100, 0, 1'001, 1, 11, Materials}, {1'100, 300, 0, 0, 1, None},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.level);
        sword().plusAmount = expected.level;
        sword().goldLevel = expected.goldLevel;
        CurrentSozai(Material::UpgradeCap).haveAmount = expected.hammers;
        EXPECT_EQ(UpgradeSuccessRate(kSword, expected.boosters), expected.rate);
        EXPECT_EQ(OfferedUpgrade(kSword), expected.offer);
    }
    // The levels of the last row are still set, where the rate was 1. A piece that asks for none
    // of its first material succeeds regardless of level.
    ResourcesMaster::Get().soubiTable.All[kSword].SozaiAmount0 = 0;
    EXPECT_EQ(UpgradeSuccessRate(kSword, 0), 100);
    EXPECT_EQ(OfferedUpgrade(0), None) << "bare hands";
}

}  // namespace
}  // namespace vask
