/*
 * Checks the account's crystals and the best records gathered from its slots. Paid and free
 * crystals are counted apart, and spending takes the paid ones first and then tells the listeners
 * of OnCrystalChanged.
 */
#include "model/save/SaveData.h"

#include <gtest/gtest.h>

#include "base/math/Saturate.h"

namespace vask {
namespace {

TEST(SaveData, SpendsPaidCrystalsFirst) {
    struct Case {
        int paid, spent, paidLeft, freeLeft;
    };
    // With 3 paid and 10 free, spending 5 takes the 3 and then 2 free ones, which leaves 8.
    // Spending 0 or -1 changes nothing and sends no signal.
    for (const Case& c : {Case{3, 5, 0, 8}, Case{7, 5, 2, 10}, Case{7, 0, 7, 10}, Case{7, -1, 7, 10}}) {
        SaveData save;
        save.AddCrystal(c.paid, 10);
        Tracked listener;
        int changes = 0;
        // Connected after AddCrystal, so that the count covers the spending alone.
        SaveData::OnCrystalChanged.Connect(&listener, [&] { ++changes; });

        save.UseCrystal(c.spent);
        EXPECT_EQ(save.onlyKakinCrystal(), c.paidLeft);
        EXPECT_EQ(save.freeCrystal(), c.freeLeft);
        EXPECT_EQ(save.totalBoughtAmount, c.paid);
        EXPECT_EQ(save.useCrystal, std::max(c.spent, 0));
        EXPECT_EQ(changes, c.spent > 0 ? 1 : 0);
    }
}

TEST(SaveData, CrystalsNeverWrap) {
    SaveData save;
    save.AddCrystal(kMaxInt32, kMaxInt32);
    // Both balances are already full, and their total has to stop at the 32-bit limit too.
    save.AddCrystal(1, 1);
    EXPECT_EQ(save.GetTotalCrystalAmount(), kMaxInt32);
}

TEST(SaveData, EachBestRecordMayComeFromAnotherSlot) {
    SaveData save;
    save.saveSlots[0].kiroku = {.playCount = 1, .totalPlayTime = 10.5f};
    save.saveSlots[1].kiroku = {.playCount = 9, .totalPlayTime = 3};
    // A detour through a double would turn this number into 2^63, so the exact comparison below
    // would notice it.
    save.saveSlots[2].kiroku = {.maxDamage = kMaxInt64 - 1};

    const Kiroku best = Kiroku::GetMaxKirokuFromSlots(save.saveSlots);
    EXPECT_EQ(best.playCount, 9);
    EXPECT_EQ(best.totalPlayTime, 10.5f);
    EXPECT_EQ(best.maxDamage, kMaxInt64 - 1);
    EXPECT_EQ(best.maxMagicDamage, 0);
}

}  // namespace
}  // namespace vask
