/*
 * Checks the level reached with a given total of experience, and how the size of a step grows with
 * the level.
 */
#include "model/pet/PetLevelCurve.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

TEST(PetLevelCurve, GivesTheLevelOfATotal) {
    // The steps are 100, 115 and 135.75, so level 4 begins at 350.75, between 350 and 351. Ten
    // rebirths move level 3 from 215 to 225.
    const struct {
        int rebirths, exp, maxLevel, level;
    } cases[] = {{0, 99, 100, 1},  {0, 100, 100, 2},  {0, 214, 100, 2},  {0, 215, 100, 3}, {0, 350, 100, 3},
                 {0, 351, 100, 4}, {10, 224, 100, 2}, {10, 225, 100, 3}, {0, 9999, 5, 5},  {0, 9999, 1, 1}};
    for (const auto& [rebirths, exp, maxLevel, level] : cases) {
        EXPECT_EQ((PetLevelCurve{100, rebirths}.ProgressAt(HugeExp::FromLong(exp), maxLevel).level), level) << exp;
    }
}

TEST(PetLevelCurve, StepsStopGrowingAtLevel199) {
    // The total is far beyond any level asked for, so the maximum picks the level whose step is
    // returned.
    const auto stepAt = [](int level) { return PetLevelCurve{100, 30}.ProgressAt(HugeExp(1, 99), level).step; };
    EXPECT_LT(stepAt(198), stepAt(199));
    EXPECT_EQ(stepAt(199), stepAt(500));
}

}  // namespace
}  // namespace vask
