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
    EXPECT_EQ(CrystalPrice(material, 3), 7);
}

}  // namespace
}  // namespace vask
