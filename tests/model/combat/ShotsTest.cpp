/*
 * Checks the speed and hit radius of shots.
 */
#include "model/combat/Shots.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

TEST(Shots, SpeedGrowsWithSpdUpToItsCap) {
    EXPECT_FLOAT_EQ(ShotSpeed(0), 4);
    // Speed adds a hundredth of SPD to a base of 4; the largest SPD must stop at 20.
    EXPECT_FLOAT_EQ(ShotSpeed(250), 6.5f);
    EXPECT_FLOAT_EQ(ShotSpeed(INT64_MAX), 20);
}

TEST(Shots, OnlyLargeShotsReachFurther) {
    EXPECT_FLOAT_EQ(ShotHitRadius(1), 0.6f);
    EXPECT_FLOAT_EQ(ShotHitRadius(2), 0.9f);
    EXPECT_FLOAT_EQ(ShotHitRadius(3.5f), 1.5f);
}

}  // namespace
}  // namespace vask
