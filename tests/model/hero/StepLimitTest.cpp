/*
 * Checks how much of a step limit is left as the hero's walked distance grows.
 */
#include "model/hero/StepLimit.h"

#include <gtest/gtest.h>

#include "model/save/HeroSaveData.h"

namespace vask {
namespace {

TEST(StepLimit, CountsOnlyTheWayWalkedSinceItWasSetAcrossAWholeMillion) {
    HeroSaveData hero;
    hero.moveDistanceCount = 2;
    hero.totalMoveDistance = 999'990.5f;
    const StepLimit limit(100, hero);
    EXPECT_EQ(limit.Left(hero), 100);

    // 9.5 up to the million and 40.5 after it make 50 walked. At 90.75 it is 100.25, and the
    // overshoot stays visible as a negative rest.
    hero.moveDistanceCount = 3;
    hero.totalMoveDistance = 40.5f;
    EXPECT_EQ(limit.Left(hero), 50);

    hero.totalMoveDistance = 90.75f;
    EXPECT_EQ(limit.Left(hero), -0.25);
}

}  // namespace
}  // namespace vask
