/*
 * Checks the hero's record on its own: the conversion of the old whole-number experience into a
 * level with a remainder, the distance kept in two fields, and the pets of the current preset.
 */
#include "model/save/HeroSaveData.h"

#include <gtest/gtest.h>

#include "base/math/Saturate.h"

namespace vask {
namespace {

TEST(HeroSaveData, RebuildsProgressFromOldExperience) {
    struct Case {
        int64_t totalExp;
        int superRebirths, maxLevel, level;
        double inLevel, need;
    };
    // The first levels cost 100 and 115, so 250 leaves 35 at level 3, whose need is 135. Super
    // rebirths raise the needs. At the highest level the rest stays, 250 - 100 = 150, and the need
    // is 0. Negative experience counts as 0.
    for (const Case& c : {Case{250, 0, 99, 3, 35, 135}, Case{100, 0, 99, 2, 0, 115}, Case{99, 0, 99, 1, 99, 100},
                          Case{-5, 0, 99, 1, 0, 100}, Case{100, 20, 99, 2, 0, 135}, Case{250, 0, 2, 2, 150, 0}}) {
        SCOPED_TRACE(c.totalExp);
        HeroSaveData hero{.totalExp = c.totalExp, .superTenseiCount = c.superRebirths};
        hero.MigrateExpFormatIfNeeded_RebuildProgress(c.maxLevel);
        hero.totalExp = 1'000'000;
        hero.MigrateExpFormatIfNeeded_RebuildProgress(c.maxLevel);  // Only the first time counts.

        EXPECT_EQ(hero.slotDisplayLevel, c.level);
        EXPECT_EQ(hero.totalExpM, std::max<double>(c.totalExp, 0));
        EXPECT_EQ(hero.inLevelExpM, c.inLevel);
        EXPECT_EQ(hero.nextExpM, c.need);
    }
}

TEST(HeroSaveData, ANeedBeyond64BitsEndsTheClimb) {
    // The need at level 4 is too large for 64 bits. It is held at the largest int64, which is 2^63
    // as a double, and the climb ends there instead of going on with a wrapped number.
    HeroSaveData hero{.totalExp = kMaxInt64, .superTenseiCount = 1'000'000'000};
    hero.MigrateExpFormatIfNeeded_RebuildProgress(kMaxInt32);
    EXPECT_EQ(hero.slotDisplayLevel, 4);
    EXPECT_EQ(hero.nextExpM, 0x1p63);
}

TEST(HeroSaveData, DistancePasses32Bits) {
    const HeroSaveData hero{.moveDistanceCount = 5000, .totalMoveDistance = 12.75f};
    // Each count stands for 1,000,000, so this is 5000 * 1,000,000 + 12, with the fraction
    // dropped.
    EXPECT_EQ(hero.GetTotalMoveDistance(), 5'000'000'012);
}

TEST(HeroSaveData, OnlyTheCurrentPresetsPetsAreSet) {
    HeroSaveData hero;
    // Pet 0 is a real pet, as -1 marks an empty place. Preset 0 is still the current one here.
    hero.soubiPresets[2].setPetList[4] = 0;
    EXPECT_TRUE(hero.IsNoPet());
    EXPECT_FALSE(hero.SetPetBool(0));

    hero.currentSoubiPresetNum = 2;
    EXPECT_FALSE(hero.IsNoPet());
    EXPECT_TRUE(hero.SetPetBool(0));
}

}  // namespace
}  // namespace vask
