/*
 * Drives the herbalist's shop through scripted taps and checks what the purse, the bag limit and
 * the hero's rank allow. It buys some items, leaves through the title and restarts, so the final
 * counts and gold come from the reloaded save.
 */
#include "menus/itemshop/ItemShopPanel.h"

#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using ItemShopPanelTest = GameTest;

TEST_F(ItemShopPanelTest, TheHerbalistSellsWhatFitsThePurseTheBagAndTheRank) {
    // Asks for the current slot at each call, so the same lambda reads the reloaded save after the
    // restart.
    const auto item = [](int number) -> UseItemSaveData& { return CurrentSlot().useItemDataList[number]; };
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Play("wait 2"));
    CurrentSlot()._gold = 500;
    item(0).haveAmount = 99;
    item(1) = item(3) = {};
    ASSERT_TRUE(TalkTo(*driver, "herbalist"));
    ASSERT_TRUE(Hub().itemShopPanel->isOpen());

    EXPECT_FALSE(Play("tap item2/upButton"));
    ASSERT_TRUE(Play("hold item3/upButton 2"));
    EXPECT_EQ(Hub().itemShopPanel->CalcNowNokoriGold(), 0);
    ASSERT_TRUE(Play("tap itemShopPanel/reset"));
    EXPECT_FALSE(Play("tap itemShopPanel/buyButton"));

    ASSERT_TRUE(Play("tap item0/upButton"));
    EXPECT_FALSE(Play("tap item0/upButton"));
    // Max picks seven of item 1, one tap down leaves six; with one item 0 they cost 400 of the 500
    // gold.
    ASSERT_TRUE(Play("tap item1/max\n tap item1/downButton\n tap itemShopPanel/buyButton\n back"));
    ASSERT_TRUE(Play("tap settings\n tap toTitle\n until Title"));

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(item(0).haveAmount, 100);
    EXPECT_EQ(item(1).haveAmount, 6);
    EXPECT_FALSE(item(3).isGot);
    EXPECT_EQ(CurrentSlot().gold(), 100);
}

}  // namespace
}  // namespace vask
