/*
 * Buys from the arena clerk through the real panel and checks the day's stock, the limits on a
 * purchase and what gets marked as obtained. The stock list in the save slot drives the shop: the
 * panel sells from it, and opening the panel again must keep a list that is already there.
 */
#include "arena/shop/ArenaShop.h"

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using ArenaShopTest = GameTest;

TEST_F(ArenaShopTest, TheClerkSellsFromOneStockADayAndMarksOnlyWhatWasBought) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Play("goto Castle 1\n wait 2"));
    ASSERT_TRUE(TalkTo(*driver, "arenaClerk"));
    ASSERT_TRUE(Hub().arenaShop->isOpen());
    const std::vector<int> stock = CurrentSlot().todayArenaShopList;
    const SozaiTable& table = ResourcesMaster::Get().sozaiTable;
    ASSERT_EQ(stock.size(), std::min<size_t>(100, table.GetArenaShopSozai().size()));
    EXPECT_TRUE(std::ranges::is_sorted(stock));
    EXPECT_THAT(ArenaShop::GetRandomElements(3), testing::SizeIs(3));

    const Material ware{stock[0]};
    const int cap = ResourcesMaster::GetSozaiMaxAmount(stock[0]);
    // Room for 15 pieces and coins for 16, so it is the room that stops the purchase. Two presses
    // with the multiplier on fill it, and a third press is refused.
    CurrentSozai(ware).haveAmount = cap - 15;
    CurrentSlot()._arenaCoin = int64_t{16} * table.All[stock[0]].ArenaCoinValue;
    const std::string up = fmt::format("tap material{}/upButton\n", stock[0]);
    ASSERT_TRUE(Play("tap arenaShop/reset\n tap arenaShop/bairituButton\n" + up + up));
    EXPECT_FALSE(Play(up));
    ASSERT_TRUE(Play("tap arenaShop/buyButton"));
    EXPECT_EQ(count(ware), cap);
    // Paying for 15 of 16 leaves the price of one.
    EXPECT_EQ(CurrentSlot().arenaCoin(), table.All[stock[0]].ArenaCoinValue);
    EXPECT_FALSE(hasObtained(Material{stock[1]}));
    // With the store of this ware full, the button can no longer be tapped.
    EXPECT_FALSE(Play("tap arenaShop/buyButton"));

    ASSERT_TRUE(Play("back\n wait 1"));
    CurrentSlot().todayArenaShopList = {stock[1]};
    Hub().arenaShop->PanelInit();
    EXPECT_THAT(CurrentSlot().todayArenaShopList, testing::ElementsAre(stock[1]));
}

}  // namespace
}  // namespace vask
