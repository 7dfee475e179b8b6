/*
 * Builds a hero out of points, materials, equipment rows and accessories, and checks the stats,
 * damage, regeneration, experience factor and kill credit that follow. The fixture fills the
 * shared resource tables and the current slot, and its list of worn accessory numbers is what the
 * tests hand to the code. Effects reach that code through the accessory registry, which is built
 * from the table, so a new row counts only after another build.
 */
#include "model/hero/HeroStats.h"

#include <set>

#include "base/math/Saturate.h"
#include "model/ModelTest.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/accessory/KillCredit.h"
#include "model/combat/BattleStatus.h"
#include "model/hero/ExpPotions.h"
#include "model/hero/Regeneration.h"

namespace vask {
namespace {

using enum StatusType;

class HeroStatsTest : public ModelTest {
protected:
    HeroStatsTest() {
        AddRows(resources.soubiTable, 55);
        // -1 keeps the set bonus out of the sums until a test turns it on with 1.
        for (SoubiData& soubi : resources.soubiTable.All) soubi.SetKouka = -1;
        AccessoryEffectRegistry::BuildFrom(resources.accessoryTable);
    }

    // Adds an accessory whose number is its place in the table, builds the registry again so that
    // its params are known, and puts it on at level 1. The level cap of 0 is used for accessories
    // that may grow.
    void Wear(std::string params, int baseKills = 10, int levelCap = 0) {
        const int number = resources.accessoryTable.Count();
        resources.accessoryTable.All.push_back({});
        AccessoryData& data = resources.accessoryTable.All.back();
        data.SaveNumber = number;
        data.Release = 1;
        data.BaseKills = baseKills;
        data.PlusLimit = levelCap;
        data.Params = std::move(params);
        AccessoryEffectRegistry::BuildFrom(resources.accessoryTable);
        CurrentSlot().GetAccessoryData(number).level = 1;
        worn.push_back(number);
    }

    BattleStatus Compose(const TempStats& temp = {}) {
        BattleStatus bs;
        // Values left over from before must not leak into the result: a stat without any source
        // has to come out as 0, not 999.
        bs.currentStatus.fill(999);
        ComposeHeroStats(bs, worn, temp);
        return bs;
    }

    std::vector<int> worn;
};

TEST_F(HeroStatsTest, EachLayerBuildsOnThoseBeforeIt) {
    CurrentHero().statusPointList[IndexOf(ATK)] = 5;
    Hold(StatBonusMaterial(ATK), 10);
    Hold(Material::StatBonusFactor, 50);
    // 5 points, and 15 from the ten pieces of material with the factor at 50.
    EXPECT_EQ(Compose().stat(ATK), 20);

    resources.soubiTable.All[0].AddAtk = 10;
    resources.soubiTable.All[54].AddMov = 2;
    EXPECT_EQ(Compose().stat(ATK), 30);

    for (SoubiData& soubi : resources.soubiTable.All) soubi.SetKouka = 1;
    EXPECT_EQ(Compose().stat(ATK), 33);

    // The flat parts come first, 33 + 4 + 3 = 40. The two multipliers are added to each other
    // before use, 40 × 1.5 = 60, and so are the two final ones, 60 × 2 = 120. Multiplying them one
    // by one would give more.
    Wear("ATK:4; ATK_MULT:25%; ATK_FINAL:50%; MOV:1");
    TempStats temp{.movFlat = 4};
    temp.flat[IndexOf(ATK)] = 3;
    temp.mult[IndexOf(ATK)] = 0.25f;
    temp.final[IndexOf(ATK)] = 0.5f;
    const BattleStatus bs = Compose(temp);
    EXPECT_EQ(bs.stat(ATK), 120);
    EXPECT_EQ(bs.stat(DEF), 0);
    EXPECT_EQ(bs.mov, 8);
    // However large the loss, movement does not fall below 1.
    EXPECT_EQ(Compose({.movFlat = -100}).mov, 1);
}

TEST_F(HeroStatsTest, ScalingRoundsToEvenAndStaysInRange) {
    // The second argument is added to 1, so this is 2.5, which goes to the even 2, while 3.5 goes
    // to 4. A factor below zero, as in 100 × -0.8, gives 0.
    EXPECT_EQ(ScaleStat(5, -0.5f), 2);
    EXPECT_EQ(ScaleStat(7, -0.5f), 4);
    EXPECT_EQ(ScaleStat(100, -1.8f), 0);
    // The value passes through single precision even when nothing is added, and 2^24 + 1 has no
    // place there.
    EXPECT_EQ(ScaleStat((1 << 24) + 1, 0), 1 << 24);
    EXPECT_EQ(ScaleStat(kMaxInt64, 1e30f), kMaxInt64);
}

TEST_F(HeroStatsTest, ProtectionNeverMakesAHitHarmless) {
    Hold(Material::DamageReduction, 1000);
    EXPECT_EQ(ReduceHeroDamage(1005), 100);

    // Here the protection would leave nothing of the hit, so a random 1 to 9 is dealt instead. 300
    // rolls are plenty for all nine to turn up.
    Hold(Material::DamageReduction, 1112);
    std::set<int64_t> seen;
    for (int i = 0; i < 300; ++i) seen.insert(ReduceHeroDamage(1'000'000));
    EXPECT_EQ(seen, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(HeroStatsTest, RegenerationAddsWhatIsLentToWhatIsWorn) {
    Wear("REGEN_RATE:1%; SP_REGEN_HEAL:2");
    Regeneration regeneration = Regeneration::FromAccessories(worn);
    // 1% of 50 is 0.5, cut to 0. With the lent 1 it is 1.5, cut to 1, so fractions are dropped
    // only after everything is added.
    EXPECT_EQ(regeneration.HpPerTick(50), 0);

    regeneration.Add({.hpHeal = 1, .spRate = 0.25f});
    EXPECT_EQ(regeneration.HpPerTick(50), 1);
    EXPECT_EQ(regeneration.SpPerTick(10), 4);
    EXPECT_EQ(regeneration.hp.tickSec, 3);

    // A tick shorter than 0.05 seconds is raised to that, for HP and SP alike.
    regeneration.Add({.tickSec = 0.01f});
    EXPECT_EQ(regeneration.hp.tickSec, 0.05f);
    EXPECT_EQ(regeneration.sp.tickSec, 0.05f);
}

TEST_F(HeroStatsTest, PotionsAddUpAndWearOffWithTheirLastKill) {
    CurrentSlot().addExpItemLimitB = 1;
    CurrentSlot().addExpItemLimit = 3;
    // One kill is taken from both potions each time. The first adds 10 and the second 2 to the
    // factor of 1, so it goes 13, 3, 3, 1. A potion still counts for the kill on which it is told
    // as worn off.
    for (const auto& [factor, wornOff] : {std::pair{13, 21}, {3, 0}, {3, 22}, {1, 0}}) {
        const ExpPotionUse use = UseExpPotions(CurrentSlot());
        EXPECT_EQ(use.factor, factor);
        EXPECT_EQ(use.wornOff.empty() ? 0 : use.wornOff[0].itemNumber, wornOff);
    }
}

TEST(ExpPotions, ABottleAddsAThousandKillsUpToTheLargestCount) {
    // The last case would overflow an int if the thousand were simply added.
    for (const auto& [before, after] : {std::pair{0, 1'000}, {250, 1'250}, {kMaxInt32 - 10, kMaxInt32}}) {
        int killsLeft = before;
        DrinkExpPotion(killsLeft);
        EXPECT_EQ(killsLeft, after) << before;
    }
}

TEST_F(HeroStatsTest, AKillCountsForATenthMoreWithEachPieceOfTheMaterial) {
    // 25 pieces make 3.5 credits, and the half is settled by chance, so both 3 and 4 must be seen.
    for (const auto& [held, credits] : {std::pair{0, std::set{1}}, {10, {2}}, {25, {3, 4}}}) {
        Hold(Material::AccessoryKills, held);
        std::set<int> seen;
        for (int i = 0; i < 50; ++i) seen.insert(RollKillCredit());
        EXPECT_EQ(seen, credits) << held;
    }
}

TEST_F(HeroStatsTest, AKillReachesEveryWornAccessoryThatCanGrow) {
    Wear("ATK:1");
    Wear("ATK:1", 10, 1);
    // Numbers that stand for no accessory are passed over and must not stop the ones after them.
    worn.insert(worn.begin(), {-1, 9999});
    Hold(Material::AccessoryKills, 340);

    // 340 pieces make 35 credits: 10 for level 2, 20 for level 3 and 5 left over. The second
    // accessory is at its cap of 1 and gathers nothing.
    EXPECT_TRUE(CreditKill(worn));
    EXPECT_EQ(CurrentSlot().GetAccessoryData(0).level, 3);
    EXPECT_EQ(CurrentSlot().GetAccessoryData(0).progress, 5);
    EXPECT_EQ(CurrentSlot().GetAccessoryData(1).progress, 0);

    Hold(Material::AccessoryKills, 0);
    // One credit brings the progress to 6, short of a level, and the result tells only of levels
    // gained.
    EXPECT_FALSE(CreditKill(worn));
}

}  // namespace
}  // namespace vask
