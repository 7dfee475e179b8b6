/*
 * Checks how a piece of equipment combines its base stats with the upgrades kept in the current
 * save slot, what a gold upgrade costs and which materials an upgrade consumes. Stats and costs
 * are computed from the record, whereas levels and stocks are read from the slot.
 */
#include "model/table/SoubiData.h"

#include "base/math/Saturate.h"
#include "model/ModelTest.h"
#include "model/save/Current.h"

namespace vask {
namespace {

using testing::ElementsAre;
using SoubiDataTest = ModelTest;

TEST_F(SoubiDataTest, UpgradesRaiseOnlyPositiveStatsAndSaturate) {
    SoubiData sword;
    sword.AddAtk = 50;
    sword.AddSpd = -5;
    sword.AddMov = 3;
    SoubiSaveData& saved = CurrentSlot().soubiDataList[4];
    EXPECT_THAT(sword.GetStatusList(4), ElementsAre(0, -5, 50, 0, 0, 0, 0, 3));

    saved.plusAmount = 10;
    // Ten steps of plusAmount double the 50 to 100, a tenth of the base for each. AddSpd stays at
    // -5, and AddMov stays at 3 although it is positive.
    EXPECT_THAT(sword.GetStatusList(4), ElementsAre(0, -5, 100, 0, 0, 0, 0, 3));

    saved.plusAmount = 0;
    saved.goldLevel = 1;
    EXPECT_THAT(sword.GetStatusList(4), ElementsAre(0, -5, 11'300, 0, 0, 0, 0, 3));
    // The preview leaves goldLevel out: with plusAmount 0, one step more gives 50 + 5 = 55.
    EXPECT_THAT(sword.GetStatusListPlusOne(4), ElementsAre(0, -5, 55, 0, 0, 0, 0, 3));

    saved.plusAmount = saved.goldLevel = kMaxInt32;
    EXPECT_THAT(sword.GetStatusList(4), ElementsAre(0, -5, kMaxInt32, 0, 0, 0, 0, 3));
}

TEST_F(SoubiDataTest, GoldUpgradesGetDearerAtEachHundred) {
    SoubiData sword;
    EXPECT_EQ(sword.GetGoldKyokaCost(99), 10'000'000);
    EXPECT_EQ(sword.GetGoldKyokaCost(100), 10'010'000'000);
    EXPECT_EQ(sword.GetGoldKyokaCost(200), 50'010'000'000);
    sword.ALL = 500;
    EXPECT_EQ(sword.GetGoldKyokaCost(199), 15'000'000'000);
}

TEST_F(SoubiDataTest, AnUpgradeTakesOnlyTheMaterialsItNames) {
    auto& materials = CurrentSlot().sozaiDataList;
    materials[1].haveAmount = materials[2].haveAmount = 10;
    SoubiData sword;
    sword.Sozai0 = -1;
    sword.SozaiAmount0 = 5;
    sword.Sozai1 = 1;
    // A negative amount must not add to the stock, so material 1 keeps its 10.
    sword.SozaiAmount1 = -1;
    sword.Sozai4 = 2;
    sword.SozaiAmount4 = 3;
    sword.UseKyokaSozai();
    EXPECT_EQ(materials[1].haveAmount, 10);
    EXPECT_EQ(materials[2].haveAmount, 7);
}

}  // namespace
}  // namespace vask
