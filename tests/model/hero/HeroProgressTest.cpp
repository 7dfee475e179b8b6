/*
 * Feeds experience to a hero's progress and checks levels, remainders and the cap, then checks
 * that the level worked out again from the running total agrees, and that an old save is counted
 * by whole-number steps.
 */
#include "model/hero/HeroProgress.h"

#include <gtest/gtest.h>

#include "base/math/Random.h"
#include "model/save/HeroSaveData.h"

namespace vask {
namespace {

TEST(HeroProgressTest, OneGainClimbsSeveralLevelsAndKeepsTheFractions) {
    HeroProgress progress;
    EXPECT_EQ(progress.Gain(HugeExp::FromLong(99), {}), 0);
    // 99 + 126 = 225 pays for the steps of 100 and 115, which leaves 10 towards the third step of
    // 135.75.
    EXPECT_EQ(progress.Gain(HugeExp::FromLong(126), {}), 2);
    EXPECT_NEAR(progress.next.m, 1.3575, 1e-6);
    EXPECT_NEAR(progress.inLevel.Ratio01(progress.next), 10 / 135.75, 1e-6);

    // From level 3, 97 more levels end at the default cap of 100, where nothing is missing any
    // more.
    EXPECT_EQ(progress.Gain({1, 400}, {}), 97);
    EXPECT_TRUE(progress.Missing().isZero());
}

TEST(HeroProgressTest, TheMaterialFlattensASuperRebirthsCurveDownToTheBase) {
    EXPECT_FLOAT_EQ(LevelCurve::Rate(2, 100), 1.065f);
    EXPECT_FLOAT_EQ(LevelCurve::Rate(2, 1000), 1.05f);
}

TEST(HeroProgressTest, ExactlyWhatIsMissingGivesTheLevelAndTheTotalGivesItAgain) {
    Random random(1);
    for (const int superRebirths : {0, 1, 7, 30}) {
        const LevelCurve curve{LevelCurve::Rate(superRebirths, 0), 200};
        HeroProgress progress;
        while (progress.level < curve.cap) {
            // A kill is at most a 300th of the step, so 300 of them stay short of the level.
            // Whatever rounding they pile up, Missing() must then give exactly one level.
            const HugeExp kill = HugeExp::Mul(progress.next, random.DoubleValue() / 300);
            for (int i = 0; i < 300; ++i) ASSERT_EQ(progress.Gain(kill, curve), 0);
            ASSERT_EQ(HeroProgress::FromTotal(progress.total, curve).level, progress.level);

            ASSERT_EQ(progress.Gain(progress.Missing(), curve), 1);
            ASSERT_EQ(HeroProgress::FromTotal(progress.total, curve).level, progress.level);
        }
    }
}

TEST(HeroProgressTest, TheOldFormatCountsInWholeNumbers) {
    HeroSaveData save;
    // Each step is cut to a whole number before the next builds on it: 104 + 10, then 119 + 15.
    save.totalExp = 100 + 114 + 134 + 1;  // 1.05 × 100 is a hair below 105 in single precision.
    const HeroProgress progress = HeroProgress::Read(save, {});
    EXPECT_EQ(progress.level, 4);
    EXPECT_EQ(progress.inLevel, HugeExp::FromLong(1));
}

}  // namespace
}  // namespace vask
