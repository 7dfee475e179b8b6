/*
 * Checks the rules around a hit and a kill: ranges, critical and excessive damage, records,
 * experience, drops, capture and boss progress. Some functions only compute from their arguments
 * and the held materials, while others, such as RecordDamage, TryCapture, RaiseStoryRank and
 * RecordSpeedRun, also write to the current slot. For those the tests run calls in sequence and
 * look at what each left behind, so their steps cannot be reordered.
 */
#include <gmock/gmock.h>

#include "model/ModelTest.h"
#include "model/combat/BossProgress.h"
#include "model/combat/DamageResult.h"
#include "model/combat/HitRules.h"
#include "model/combat/KillRewards.h"
#include "model/combat/MoveTuning.h"

namespace vask {
namespace {

using testing::Contains;
using KillRulesTest = ModelTest;

TEST_F(KillRulesTest, RangesFollowBodySpeedAndStyle) {
    EnemyCharacter species;
    species.Mov = 30;
    const EnemyRanges walker = EnemyRanges::Draw(species, {5, 3});
    // The damage range is the mean of the body's sides, (5 + 3) / 2, and the search range is 1.25
    // times the attack range.
    EXPECT_FLOAT_EQ(walker.damageHani, 4);
    EXPECT_FLOAT_EQ(walker.atkHani, 7.4f);
    EXPECT_FLOAT_EQ(walker.searchHani, 9.25f);
    EXPECT_FLOAT_EQ(walker.moveHani, 5);

    species.Mov = 0;
    const EnemyRanges rooted = EnemyRanges::Draw(species, {5, 3});
    EXPECT_EQ(rooted.moveHani, 0);
    // A species that cannot move has no use for seeing further than it strikes.
    EXPECT_EQ(rooted.searchHani, rooted.atkHani);

    species.Mov = 30;
    species.AtkStyle = 3;
    species.BulletHani = 12;
    // For this attack style the bullet's range decides how far it searches.
    EXPECT_EQ(EnemyRanges::Draw(species, {5, 3}).searchHani, 12);
}

TEST_F(KillRulesTest, OnlyTheLuckierStrikeCritically) {
    EXPECT_EQ(CriticalChance(10, 10), 0);
    EXPECT_FLOAT_EQ(CriticalChance(55, 10), 0.5f);
    EXPECT_FLOAT_EQ(CriticalChance(1000, 10), 0.9f);
    // No luck at all on the other side gives the highest chance and must not divide by zero.
    EXPECT_FLOAT_EQ(CriticalChance(1, 0), 0.9f);

    // The base factor is 2.5 with the fraction cut: 252.5 becomes 252. A thousand of the material
    // raise it to 5.5.
    EXPECT_EQ(CriticalDamage(101), 252);
    Hold(Material::CriticalPower, 1000);
    EXPECT_EQ(CriticalDamage(100), 550);
    EXPECT_EQ(CriticalDamage(kMaxInt64 / 2), kMaxInt64);
}

TEST_F(KillRulesTest, OverKillTakesTenLivesInOneHit) {
    EXPECT_FALSE(IsOverKill(4999, 500));
    EXPECT_TRUE(IsOverKill(5000, 500));
    // Ten times the life does not fit in 64 bits here; a wrapped product could make twice the life
    // look like enough.
    EXPECT_FALSE(IsOverKill(kMaxInt64, kMaxInt64 / 2));
    EXPECT_FLOAT_EQ(OverKillDropChance(999), 1 / 1000.0f);
    EXPECT_FLOAT_EQ(OverKillDropChance(1000), 1 / 900.0f);
    EXPECT_FLOAT_EQ(OverKillDropChance(10'000'000), 1 / 300.0f);
}

TEST_F(KillRulesTest, BlowsAndSpellsKeepTheirOwnRecords) {
    RecordDamage({.damage = 30, .damageCount = 5});
    RecordDamage({.damage = 100, .damageCount = 1});
    RecordDamage({.damage = 70, .damageCount = 1, .isMagic = true});
    // The record counts all hits of a blow, 30 × 5 = 150, so the later 100 in one hit does not
    // beat it.
    EXPECT_EQ(CurrentSlot().kiroku.maxDamage, 150);
    EXPECT_EQ(CurrentSlot().kiroku.maxMagicDamage, 70);
}

TEST_F(KillRulesTest, ExperienceGrowsFromLevelFiveAndWithMaterials) {
    EnemyCharacter species;
    species.Exp = 1000;
    // Levels up to 4 leave the table's value as it is.
    EXPECT_EQ(KillExp(species, 4).ToPrettyText(false), "1,000");
    EXPECT_NEAR(KillExp(species, 5).m, 1.1746, 1e-4);

    Hold(Material::HeroExp, 100);
    Hold(Material::PetExp, 5);
    // The two bonuses apply one after the other and together triple the 1000.
    EXPECT_EQ(PetKillExp(HeroKillExp(KillExp(species, 1))), HugeExp::FromLong(3000));
}

TEST_F(KillRulesTest, TableDropsAreTripledAThousandTimesAMap) {
    EnemyCharacter species;
    species.DropList = "7";
    species.DropRate = 100;
    species.OverKillSozai = 200;
    // A running count of tripled drops, kept by the caller and raised by RollDrops. At 999 there
    // is one left before the limit of 1000.
    int tripled = 999;
    // Contains leaves room for other drops in the same roll.
    EXPECT_THAT(RollDrops(species, false, 0.011f, tripled), Contains(MaterialDrop{7, 1}));
    Hold(Material::TripleDrops, 1);
    // An overkill adds its own material, which is not tripled; the table drop is, and that uses up
    // the last one.
    EXPECT_THAT(RollDrops(species, true, 0.011f, tripled),
                testing::IsSupersetOf({MaterialDrop{200, 1}, MaterialDrop{7, 3}}));
    EXPECT_THAT(RollDrops(species, false, 0.011f, tripled), Contains(MaterialDrop{7, 1}));
    // With a factor of 0 the table drop cannot come, even at a rate of 100.
    EXPECT_THAT(RollDrops(species, false, 0, tripled), testing::Not(Contains(MaterialDrop{7, 1})));
}

TEST_F(KillRulesTest, DropAndCaptureRatesAreReadInPercent) {
    EnemyCharacter species;
    species.DropRate = 25;
    species.PetRate = 5;
    EXPECT_FLOAT_EQ(BaseDropChance(species), 0.25f);
    EXPECT_FLOAT_EQ(BaseCaptureChance(species), 0.05f);
    CurrentSlot().isGetPet10 = true;
    // The flag makes the chance ten times as high.
    EXPECT_FLOAT_EQ(BaseCaptureChance(species), 0.5f);
}

TEST_F(KillRulesTest, CaptureItemsAreUsedUpOnlyByARoll) {
    SaveSlot& slot = CurrentSlot();
    // Refers into the slot's list, so the list must not be resized while it is in use.
    int& caught = slot.enemySaveDataList[3].getCount;
    slot.isGetPet10 = true;
    EXPECT_FALSE(TryCapture(3, 1)) << "nothing to capture with";
    EXPECT_TRUE(slot.isGetPet10);

    Hold(Material::Capture, 1);
    // The roll is lost at chance 0, but it was made, and that uses up the flag.
    EXPECT_FALSE(TryCapture(3, 0));
    EXPECT_FALSE(slot.isGetPet10);

    caught = 100;
    slot.isGettingPet = true;
    // This flag makes the capture certain even at chance 0 and is then cleared. The count goes
    // from 100 to 101, after which the species is complete.
    EXPECT_TRUE(TryCapture(3, 0));
    EXPECT_FALSE(slot.isGettingPet);

    slot.isGettingPet = true;
    EXPECT_FALSE(TryCapture(3, 1)) << "the species is complete";
    EXPECT_TRUE(slot.isGettingPet);
    EXPECT_EQ(caught, 101);
    EXPECT_EQ(slot.kiroku.monsterGetCount, 1);
}

TEST_F(KillRulesTest, ABossCountsOnceAndASpeedRunGoesInOrder) {
    SaveSlot& slot = CurrentSlot();
    EXPECT_TRUE(RaiseStoryRank(3));
    EXPECT_FALSE(CurrentHero().isNextCosmo);
    EXPECT_TRUE(RaiseStoryRank(4));
    // Rank 4 sets the flag and rank 3 did not. It is read and cleared in one step, so the next
    // call would show if a repeated rank set it again.
    EXPECT_TRUE(std::exchange(CurrentHero().isNextCosmo, false));
    EXPECT_FALSE(RaiseStoryRank(4));
    EXPECT_FALSE(CurrentHero().isNextCosmo);

    // The timer reads 10 to 60 over the six calls. Rank 2 at 20 is ignored because rank 1 is still
    // open, rank 1 counts at 30 but not again at 40, rank 2 then counts at 50, and 0 and 99 have
    // no place in the list.
    for (const int rank : {0, 2, 1, 1, 2, 99}) {
        slot.rtaTimer += 10;
        RecordSpeedRun(rank);
    }
    EXPECT_EQ(slot.rtaTimeList[0], 30);
    EXPECT_EQ(slot.rtaTimeList[1], 50);

    // A faster run is the best at once; a slower one leaves the best alone.
    for (const float timer : {20.0f, 40.0f}) {
        // Rank 1 already has a time from the run above; without a restart the new one would be
        // ignored.
        RestartSpeedRun();
        slot.rtaTimer = timer;
        RecordSpeedRun(1);
    }
    EXPECT_EQ(slot.rtaBestTimeList[0], 20);
}

}  // namespace
}  // namespace vask
