/*
 * Checks what a revival is paid with: an item if there is one, even when crystals are held too,
 * otherwise crystals, and nothing if a single crystal is lacking.
 */
#include "model/combat/Revival.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

TEST(Revival, TheItemComesFirstAndCrystalsOnlyWithoutIt) {
    const struct {
        int items, crystals;
        RevivalPrice price;
    } cases[] = {
        {1, 0, RevivalPrice::Item},
        {2, 50, RevivalPrice::Item},
        {0, kRevivalCrystals, RevivalPrice::Crystals},
        {0, kRevivalCrystals - 1, RevivalPrice::None},
    };
    for (const auto& [items, crystals, price] : cases) {
        EXPECT_EQ(RevivalPriceFor(items, crystals), price) << items << " items, " << crystals << " crystals";
    }
}

}  // namespace
}  // namespace vask
