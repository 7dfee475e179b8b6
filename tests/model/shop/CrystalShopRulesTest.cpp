/*
 * Checks the price of a material in crystals and the number of pieces in a lot.
 */
#include "model/shop/CrystalShopRules.h"

#include <gtest/gtest.h>

#include "model/table/SozaiData.h"

namespace vask {
namespace {

TEST(CrystalShopRules, OnlyTheUpgradeBoosterIsPricedByTheTen) {
    SozaiData material;
    material.KakinValue = 25;
    EXPECT_EQ(CrystalPrice(material, 3), 75);
    material.SaveNumber = 60;
    // 25 * 3 = 75 is divided by ten and rounded down. Dividing first would give 6.
    EXPECT_EQ(CrystalPrice(material, 3), 7);
}

TEST(CrystalShopRules, ALotHoldsItsPiecesTimesTheRateUpToTheLargestCount) {
    EXPECT_EQ(CrystalLotPieces(5, 3), 15);
    EXPECT_EQ(CrystalLotPieces(1'000'000, 10'000), INT32_MAX);
}

}  // namespace
}  // namespace vask
