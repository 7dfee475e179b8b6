/*
 * Checks how a fighter's maximums and current values hang together and how debuffs lower its
 * stats. The Init calls work out a maximum from the stats without filling the current value;
 * SetMaxHP and SetMaxSP fill it.
 */
#include "model/combat/BattleStatus.h"

#include <gtest/gtest.h>

#include "base/math/Saturate.h"
#include "model/ModelTest.h"
#include "model/combat/MagicDebuff.h"
#include "model/save/Current.h"

namespace vask {
namespace {

using enum StatusType;
using BattleStatusTest = ModelTest;

TEST_F(BattleStatusTest, MaximumsFollowTheStatsAndPullTheCurrentValuesDown) {
    // Only HeroHpInit counts this material: the same VIT gives 280 through HpInit and 420, half as
    // much again, here.
    Hold(Material::MaxHp, 50);
    BattleStatus status;
    status.stat(VIT) = 10;
    status.stat(INT) = 99;
    status.HeroHpInit();
    status.SpInit();
    EXPECT_EQ(status.maxHP, 420);
    EXPECT_EQ(status.maxSP, 40);
    EXPECT_EQ(status.hp(), 0);

    status.SetMaxHP();
    status.SetMaxSP();
    status.stat(INT) = 0;
    // A lower maximum cuts the current value with it: HP falls from 420 to 280 and SP from 40 to
    // 10.
    status.HpInit();
    status.SpInit();
    EXPECT_EQ(status.hp(), 280);
    EXPECT_EQ(status.sp(), 10);

    status.AddHP(-281);
    status.AddSP(kMaxInt32);
    EXPECT_EQ(status.hp(), 0);
    EXPECT_EQ(status.sp(), 10);
}

TEST_F(BattleStatusTest, HugeStatsSaturate) {
    BattleStatus status;
    // One below the limit, so that adding or multiplying anything would wrap if it did not
    // saturate.
    status.currentStatus.fill(kMaxInt64 - 1);
    status.HpInit();
    EXPECT_EQ(status.maxHP, kMaxInt64);
    status.HeroHpInit();
    status.SetMaxHP();
    status.AddHP(kMaxInt64);
    EXPECT_EQ(status.hp(), kMaxInt64);
    EXPECT_EQ(status.CalcDEF(), kMaxInt64);
    status.Buff(0, ATK, 5);
    EXPECT_EQ(status.stat(ATK), kMaxInt64);
}

TEST_F(BattleStatusTest, EachMagicWeakensOnlyOnce) {
    BattleStatus status;
    status.currentStatus.fill(101);
    status.mov = 20;
    // Magics 2 to 6 come twice in a row, and the second must change nothing. A halved 101 ends at
    // 51 and one cut by a quarter at 76, while a repeat would push them lower.
    for (const int magic : {-1, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 100}) ApplyMagicDebuff(magic, status);
    EXPECT_EQ(status.currentStatus, (std::array<int64_t, kStatusCount>{101, 51, 76, 76, 51, 101, 51}));
    EXPECT_EQ(status.mov, 6);
}

}  // namespace
}  // namespace vask
