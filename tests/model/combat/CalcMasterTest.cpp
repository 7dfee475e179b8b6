/*
 * Checks the battle formulas: intervals, number of hits, dodging and the damage of blows and
 * spells. The Raw functions give the damage before chance, so they can be compared with exact
 * numbers; CalcNormalDamage and CalcMagicDamage add the random spread, the hits and the dodge. The
 * inputs are two BattleStatus objects, but materials and equipment are read from the current slot.
 * Limits are tried with extreme stats, which must saturate and not wrap.
 */
#include "model/combat/CalcMaster.h"

#include <gtest/gtest.h>

#include <set>

#include "model/ModelTest.h"
#include "model/combat/BattleStatus.h"
#include "model/save/Current.h"
#include "model/table/MagicData.h"

namespace vask {
namespace {

using enum StatusType;

class CalcMasterTest : public ModelTest {
protected:
    // Baseline for the damage tests: ATK 100 against DEF 50 and INT 200 against M_DEF 20. The
    // exact numbers below rest on these four.
    CalcMasterTest() {
        attacker.stat(ATK) = 100;
        attacker.stat(INT) = 200;
        taker.stat(DEF) = 50;
        taker.stat(M_DEF) = 20;
    }

    int64_t RawDamage() const { return CalcMaster::RawNormalDamage(taker, attacker); }

    // Overwrites the luck of both fighters, which then stays for the rest of the test.
    float DodgeChance(int64_t takerLuck, int64_t attackerLuck) {
        taker.stat(LUK) = takerLuck;
        attacker.stat(LUK) = attackerLuck;
        return CalcMaster::DodgeChance(taker, attacker);
    }

    BattleStatus attacker;
    BattleStatus taker;
};

TEST_F(CalcMasterTest, SpeedShortensIntervalsWithinLimits) {
    EXPECT_FLOAT_EQ(CalcMaster::CalcActionTime(-5), 1);
    EXPECT_FLOAT_EQ(CalcMaster::CalcActionTime(200), 0.5f);
    // However high the speed, an action still takes a twentieth of a second.
    EXPECT_FLOAT_EQ(CalcMaster::CalcActionTime(kMaxInt64), 0.05f);
    EXPECT_FLOAT_EQ(CalcMaster::CalcMagicInterval(5000), 0.55f);
    EXPECT_NEAR(CalcMaster::CalcMagicInterval(20000), 0.1f, 1e-6);
    // The base of 2 seconds is stretched by the third argument over the second, here 250 / 100 =
    // 2.5, but is not shortened when that is below 1. A zero divisor gives the longest stretch,
    // ten times.
    EXPECT_FLOAT_EQ(CalcMaster::CalcEnemyActionTimeWithHero(2, 100, 50), 2);
    EXPECT_FLOAT_EQ(CalcMaster::CalcEnemyActionTimeWithHero(2, 100, 250), 5);
    EXPECT_FLOAT_EQ(CalcMaster::CalcEnemyActionTimeWithHero(2, 0, 250), 20);
}

TEST_F(CalcMasterTest, HitsRiseExactlyAtEachTripling) {
    EXPECT_EQ(CalcMaster::CalcDamageCount(-9000), 1);
    EXPECT_EQ(CalcMaster::CalcDamageCount(729'000), 7);
    int hits = 2;
    // The thresholds are 3000, 9000, 27000 and so on, each tried at its value and one below. The
    // saturating product reaches kMaxInt64 and ends the loop; a plain one would overflow.
    for (int64_t spd = 3000; spd < kMaxInt64; spd = SaturatingMul(spd, 3), ++hits) {
        EXPECT_EQ(CalcMaster::CalcDamageCount(spd - 1), hits - 1) << spd;
        EXPECT_EQ(CalcMaster::CalcDamageCount(spd), hits) << spd;
    }
}

TEST_F(CalcMasterTest, DodgingFollowsTheRatioOfLuck) {
    EXPECT_FLOAT_EQ(DodgeChance(10, 10), 0.01f);
    EXPECT_NEAR(DodgeChance(100, 100), 0.02, 1e-4);
    EXPECT_NEAR(DodgeChance(60, -7), 0.5, 1e-4);
    // Even the most lopsided luck leaves a chance of 1% for the weaker side.
    EXPECT_NEAR(DodgeChance(0, kMaxInt64), 0.01, 1e-4);
    EXPECT_NEAR(DodgeChance(kMaxInt64, 0), 0.99, 1e-4);
}

TEST_F(CalcMasterTest, NormalDamageDependsOnWhoStrikes) {
    Hold(Material::WeaponDamage, 50);
    EXPECT_EQ(RawDamage(), 492);
    attacker.isHero = true;
    // The weapon material counts for the hero alone: 492 and half again is 738.
    EXPECT_EQ(RawDamage(), 738);
    // Equipment is taken from the current preset and matters only while the attacker is the hero,
    // as the return to 492 shows.
    CurrentPreset().setSoubiList[0] = 43;
    EXPECT_EQ(RawDamage(), 105);
    attacker.isHero = false;
    EXPECT_EQ(RawDamage(), 492);
    attacker.isIntCharacter = true;
    EXPECT_EQ(RawDamage(), 1300);
}

TEST_F(CalcMasterTest, AttributesScaleDamageUnlessOneIsMissing) {
    // Each row holds striker, struck and damage. The base of 492 becomes 0.8 or 1.3 times as much
    // with the fraction cut, 393 or 639; if either attribute is outside the known ones it stays
    // 492.
    const int cases[][3] = {{0, 1, 393},  {1, 0, 639},  {3, 3, 393}, {4, 3, 639},
                            {-1, 1, 492}, {0, -1, 492}, {5, 0, 492}};
    for (const auto& [striker, struck, damage] : cases) {
        attacker.attribute = striker;
        taker.attribute = struck;
        EXPECT_EQ(RawDamage(), damage) << striker << " on " << struck;
    }
}

TEST_F(CalcMasterTest, MagicTakesItsBonusFromItsOwnAttributeAndItsRateFromTheCasters) {
    Hold(MagicBonusMaterial(2), 20);
    Hold(Material::MagicBonusFactor, 5);
    Hold(Material::MagicDamage, 100);
    MagicData magic;
    // The spell and its caster have different attributes, so mixing up which one selects the bonus
    // and which one the rate would change the result.
    magic.Attribute = 2;
    magic.AddInt = 150;
    attacker.attribute = 1;
    EXPECT_EQ(CalcMaster::RawMagicDamage(magic, taker, attacker), 4355);

    // This luck would dodge 99% of blows, but spells are not dodged; the huge M_DEF brings the
    // damage to 0 instead.
    taker.stat(LUK) = taker.stat(M_DEF) = kMaxInt64;
    const DamageResult result = CalcMaster::CalcMagicDamage(magic, taker, attacker);
    EXPECT_TRUE(result.isMagic);
    EXPECT_FALSE(result.isDodged);
    EXPECT_EQ(result.Total(), 0);
}

TEST_F(CalcMasterTest, RollsSpreadByATenthAndAreSometimesDodged) {
    attacker.stat(ATK) = 2;
    // Speed 9000 means three hits.
    attacker.stat(SPD) = 9000;
    taker.currentStatus = {0, 0, 0, 0, 1, 0, 60};
    std::set<int64_t> totals;
    int dodges = 0;
    for (int roll = 0; roll < 1000; ++roll) {
        const DamageResult result = CalcMaster::CalcNormalDamage(taker, attacker);
        totals.insert(result.Total());
        dodges += result.isDodged;
    }
    // The damage of 10 is rolled once for all three hits, as 9 or 10, giving 27 or 30. Separate
    // rolls would also give 28 and 29. The 0 comes from dodges.
    EXPECT_EQ(totals, (std::set<int64_t>{0, 27, 30}));
    // The chance is one half; a margin of 70 is more than four standard deviations over 1000
    // rolls.
    EXPECT_NEAR(dodges, 500, 70);
    EXPECT_EQ(CalcMaster::ApplyRandomAndFloor(-50), 0);
}

TEST_F(CalcMasterTest, HugeDamageSaturates) {
    attacker.currentStatus.fill(kMaxInt64);
    attacker.isHero = true;
    taker.attribute = 2;
    EXPECT_EQ(RawDamage(), kMaxInt64);
    // Thirty hits overshoot the limit by far even after the lowest roll, so the outcome does not
    // depend on chance.
    const DamageResult result{.damage = CalcMaster::ApplyRandomAndFloor(kMaxInt64), .damageCount = 30};
    EXPECT_EQ(result.Total(), kMaxInt64);
}

}  // namespace
}  // namespace vask
