/*
 * Runs the material screens through scripted play: selling to the merchant, storing in the
 * warehouse, locking, and the drop button in the header. The fixture gives the hero 25 beads, 3
 * clovers and one portal, and the expected numbers in the tests start from these. Where a test is
 * about keeping a change, it leaves through the title and restarts before it reads the save. The
 * others read the panels, the header or the rule functions directly.
 */
#include "hud/HeaderPanel.h"
#include "menus/materials/SozaiDiscPanel.h"
#include "menus/materials/SozaiPanel.h"
#include "menus/materials/SozaiSellPanel.h"
#include "menus/materials/SozaiSoukoPanel.h"
#include "model/ResourcesMaster.h"
#include "model/material/MaterialRules.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::ElementsAre;

constexpr Material kBead{0};
constexpr Material kClover{1};

class MaterialScreensTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
        CurrentSozai(kBead).AddAmount(25);
        CurrentSozai(kClover).AddAmount(3);
        CurrentSozai(Material::Portal).AddAmount(1);
    }

    // Goes through the title before restarting, so that what the test reads next has been through
    // the save.
    void LeaveAndComeBack() {
        ASSERT_TRUE(Play("tap settings\n tap toTitle\n until Title"));
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(LogIn());
    }

    // Reads the price from the master table, so the expected sums follow a change of that price.
    static int64_t BeadPrice() { return ResourcesMaster::Get().sozaiTable.Find(0)->SellValue; }
};

TEST_F(MaterialScreensTest, TheMerchantBuysWhatIsChosenAndARestartHasIt) {
    const int64_t gold = CurrentSlot().gold();
    ASSERT_TRUE(TalkTo(*driver, "merchant"));
    EXPECT_FALSE(Play("tap sellButton"));
    ASSERT_TRUE(Play("hold sellRow/upButton 3"));
    EXPECT_EQ(Hub().sozaiSellPanel->CalcNowMaxGold(), gold + 25 * BeadPrice());
    // The reset drops the 25 beads chosen by holding. The step then becomes ten, so up, up and
    // down choose 10, 20 and 10 beads: ten are sold and 15 stay.
    ASSERT_TRUE(Play("tap sozaiSellPanel/reset\n tap sozaiSellPanel/bairituButton"));
    ASSERT_TRUE(Play("tap sellRow/upButton\n tap sellRow/upButton\n tap sellRow/downButton\n tap sellButton\n back"));

    LeaveAndComeBack();
    EXPECT_EQ(count(kBead), 15);
    EXPECT_EQ(count(kClover), 3);
    EXPECT_EQ(CurrentSlot().gold(), gold + 10 * BeadPrice());
}

TEST_F(MaterialScreensTest, MaxStopsAtTheGoldCapAtDoubledPrices) {
    CurrentSozai(Material::DoubleSellPrices).AddAmount(1);
    // Room for seven single prices is room for three beads at the doubled price. After that sale
    // one single price is left below the cap, less than a bead now brings, so the last max chooses
    // nothing and the sell button stays off.
    CurrentSlot()._gold = ResourcesMaster::GetMaxGold() - 7 * BeadPrice();
    Hub().sozaiSellPanel->PanelInit();
    ASSERT_TRUE(Play("tap sellRow/max\n tap sellRow/max\n tap sellButton\n tap sellRow/max"));
    EXPECT_EQ(count(kBead), 22);
    EXPECT_FALSE(Hub().sozaiSellPanel->sellButton->isInteractable);
}

TEST_F(MaterialScreensTest, TheWarehouseStoresAndGivesBackAndARestartHasIt) {
    CurrentFlag(EventFlag::Warehouse) = 1;
    ASSERT_TRUE(TalkTo(*driver, "warehouseman"));
    EXPECT_FALSE(Play("tap takeButton"));
    // In steps of ten the three taps store 10, 10 and the remaining 5. Taking back one step leaves
    // 15 stored and 10 in the bag.
    ASSERT_TRUE(Play("tap sozaiSoukoPanel/bairituButton\n tap storeButton\n tap storeButton\n tap storeButton"));
    ASSERT_TRUE(Play("tap takeButton\n back"));

    LeaveAndComeBack();
    EXPECT_EQ(count(kBead), 10);
    EXPECT_EQ(CurrentSozai(kBead).soukoAmount, 15);
}

TEST_F(MaterialScreensTest, MovesStopAtBothCapsWhateverTheStep) {
    // The step is above 32 bits, so cutting it to an int would give zero and not the room that is
    // left.
    constexpr int64_t kHugeStep = int64_t{1} << 32;
    CurrentSozai(kBead).soukoAmount = ResourcesMaster::SOUKO_MAX_AMOUNT - 4;
    EXPECT_EQ(AmountToStore(0, kHugeStep), 4);
    EXPECT_EQ(AmountToTakeBack(0, kHugeStep), ResourcesMaster::GetSozaiMaxAmount(0) - 25);
}

TEST_F(MaterialScreensTest, LockedUsedUpAndKeyMaterialsAreNotForSale) {
    ASSERT_TRUE(
        Play("tap materials\n wait 0.3\n tap materialRow\n tap rockToggle\n tap sozaiDiscPanel/effectToggle\n back"));
    EXPECT_FALSE(CurrentSozai(kBead).isGetEffect);
    EXPECT_TRUE(Hub().sozaiPanel->object().Find("materialRow/rockImage")->isShown());
    EXPECT_THAT(SellableMaterials(), ElementsAre(1));

    // A material used up leaves the sale list but stays in the warehouse and inventory lists, as
    // does the locked bead.
    CurrentSozai(kClover).DecAmount(3);
    EXPECT_THAT(SellableMaterials(), ElementsAre());
    EXPECT_THAT(StorableMaterials(), ElementsAre(0, 1));
    EXPECT_THAT(ObtainedMaterials(0), ElementsAre(0, 1));

    // The tab is remembered, and a key item cannot be dropped.
    ASSERT_TRUE(Play("tap keyTab\n back\n tap materials\n wait 0.3\n tap materialRow"));
    EXPECT_FALSE(Hub().sozaiDiscPanel->dropToggle->object().isShown());
}

TEST_F(MaterialScreensTest, TheDropButtonFollowsTheAmountUntilTheInventoryOpens) {
    // Leaves a single bead, so one tap on the header button uses up the stock and turns the button
    // off.
    CurrentSozai(kBead).DecAmount(24);
    ASSERT_TRUE(Play("tap materials\n wait 0.3\n tap materialRow\n tap dropToggle\n back\n back\n tap dropButton"));
    EXPECT_EQ(count(kBead), 0);
    EXPECT_FALSE(Play("tap dropButton"));
    CurrentSozai(kBead).AddAmount(1);
    EXPECT_TRUE(Header().dropButton->myButton->isInteractable);
    ASSERT_TRUE(Play("tap materials"));
    EXPECT_FALSE(Header().dropButton->object().isActive());
}

}  // namespace
}  // namespace vask
