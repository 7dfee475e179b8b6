/*
 * Checks a basket whose lines are paid from one sum. Offer takes a ware, its price and the room
 * for it, and returns the line that the other calls use.
 */
#include "model/shop/Basket.h"

#include <gtest/gtest.h>

#include <limits>

namespace vask {
namespace {

TEST(BasketTest, LinesShareTheFundsAndStopAtTheirRoom) {
    Basket basket(1'000);
    const int cheap = basket.Offer(7, 10, 10);
    const int dear = basket.Offer(8, 300, 100);
    basket.Add(cheap, 5);
    basket.Add(cheap, 10);
    EXPECT_EQ(basket.amount(cheap), 10);
    EXPECT_FALSE(basket.CanAdd(cheap));

    // The cheap line costs 10 * 10, so 900 is left, enough for three pieces at 300.
    basket.Fill(dear);
    EXPECT_EQ(basket.amount(dear), 3);
    EXPECT_EQ(basket.fundsLeft(), 0);

    basket.Remove(dear, 100);
    EXPECT_EQ(basket.total(), 100);
    EXPECT_FALSE(basket.CanRemove(dear));
}

TEST(BasketTest, OnlyLinesThatHoldSomethingAreBought) {
    constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
    Basket basket(kMost);
    basket.Offer(1, 10, 5);
    basket.Fill(basket.Offer(2, 0, 5));    // No price.
    basket.Fill(basket.Offer(3, 10, -2));  // Held beyond the cap.
    // Two pieces cost just under the funds. The price of the wanted amount would overflow, so it
    // must not be multiplied out.
    basket.Add(basket.Offer(4, kMost / 2, kMost), kMost);

    ASSERT_EQ(basket.Purchases().size(), 1u);
    EXPECT_EQ(basket.Purchases()[0].ware, 4);
    EXPECT_EQ(basket.Purchases()[0].amount, 2);
}

}  // namespace
}  // namespace vask
