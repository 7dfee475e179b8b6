/*
 * Checks the hero's walking speed, the record of distance walked and the item that lends speed for
 * a walk of 10,000.
 */
#include "model/hero/HeroRules.h"

#include <gtest/gtest.h>

#include "model/save/SaveSlot.h"

namespace vask {
namespace {

TEST(HeroRulesTest, OnlyTheItemsBonusPassesTheTopSpeed) {
    EXPECT_EQ(WalkingSpeed(1, 0), 6);
    // The bonus of 4 comes on top of the capped speed: 25 + 4 = 29.
    EXPECT_EQ(WalkingSpeed(30, 4), 29);
}

TEST(HeroRulesTest, AWalkCountsTowardsTheRecordAndUsesUpTheMoveItemButAJumpDoesNot) {
    SaveSlot slot;
    slot.heroSaveData.totalMoveDistance = 999'998;
    slot.addItemMoveSpeed = 4;
    slot.moveItemLimit = 9'998;

    // A step of 3 is taken for a jump, one of 2.9 for a walk. The walk brings the record to
    // 1,000,000.9, which is one whole million, and the item to 10,000.9, past its end.
    EXPECT_FALSE(CountWalkedDistance(slot, 3));
    EXPECT_EQ(slot.heroSaveData.GetTotalMoveDistance(), 999'998);

    EXPECT_TRUE(CountWalkedDistance(slot, 2.9f));
    EXPECT_EQ(slot.heroSaveData.moveDistanceCount, 1);
    EXPECT_EQ(slot.addItemMoveSpeed, 0);
    EXPECT_FALSE(CountWalkedDistance(slot, 2.9f));
}

TEST(HeroRulesTest, TheMoveItemStartsOnlyWhenItsBonusIsOffAndTellsTheWayLeft) {
    SaveSlot slot;
    slot.moveItemLimit = 1'234;
    EXPECT_TRUE(StartSpeedBonus(slot));
    EXPECT_GT(slot.addItemMoveSpeed, 0);
    EXPECT_EQ(SpeedBonusWayLeft(slot), 10'000);

    // While a bonus runs, a second start is refused and keeps the way already used: 10,000 -
    // 2,500.5 is told as 7,499.
    slot.moveItemLimit = 2'500.5f;
    EXPECT_FALSE(StartSpeedBonus(slot));
    EXPECT_EQ(slot.moveItemLimit, 2'500.5f);
    EXPECT_EQ(SpeedBonusWayLeft(slot), 7'499);
}

}  // namespace
}  // namespace vask
