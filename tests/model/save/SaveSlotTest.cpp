/*
 * Checks the slot in play: its gold and arena coins, its lists that grow on demand, and the
 * questions it answers about pets and gear. A balance stops at its cap, while the totals in kiroku
 * count what was earned and have limits of their own. Tests that need table rows put them into
 * resources first.
 */
#include "base/math/Saturate.h"
#include "model/ModelTest.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

using SaveSlotTest = ModelTest;

TEST_F(SaveSlotTest, GoldStaysBetweenNothingAndItsCapWhileTheRecordCountsOn) {
    SaveSlot& slot = CurrentSlot();
    Tracked listener;
    int changes = 0;
    SaveSlot::OnGoldChanged.Connect(&listener, [&] { ++changes; });

    // Of these three calls only the first changes the gold. Amounts of zero or less do nothing and
    // send no signal.
    slot.AddGold(40);
    slot.AddGold(0);
    slot.DecGold(-5);
    EXPECT_EQ(slot.gold(), 40);
    EXPECT_EQ(changes, 1);

    slot.DecGold(100);
    EXPECT_EQ(slot.gold(), 0);
    EXPECT_EQ(changes, 2);

    slot.AddGold(500'000'000'000);
    // The total is 40 + 500,000,000,000, as the gold spent in between is not taken off it.
    EXPECT_EQ(slot.kiroku.totalGold, 500'000'000'040);
    slot.AddGold(kMaxInt64);
    EXPECT_EQ(slot.gold(), ResourcesMaster::GetMaxGold());
    EXPECT_EQ(slot.kiroku.totalGold, ResourcesMaster::MAX_MONEY_KIROKU_AMOUNT);
}

TEST_F(SaveSlotTest, EarningNeverLowersABalanceAboveItsCap) {
    SaveSlot& slot = CurrentSlot();
    const int64_t cap = ResourcesMaster::GetMaxArenaCoin();
    slot.AddArenaCoin(cap + 7);
    EXPECT_EQ(slot.arenaCoin(), cap);
    EXPECT_EQ(slot.kiroku.totalArenaCoin, cap + 7);

    // Set directly, because AddArenaCoin would not go past the cap. Simply limiting the new sum
    // would take half of these coins away.
    slot._arenaCoin = cap * 2;
    slot.AddArenaCoin(1);
    EXPECT_EQ(slot.arenaCoin(), cap * 2);
}

TEST_F(SaveSlotTest, ARecordStaysWhereItIsAsItsListGrows) {
    SaveSlot& slot = CurrentSlot();
    // Callers may hold a reference to a record while the list grows, so growing must not move the
    // records, as a reallocating vector would.
    const QuestSaveData* quest = &slot.GetQuestSaveData(3);
    EXPECT_EQ(slot.GetQuestSaveDataList().size(), 4u);
    slot.GetQuestSaveData(5000);
    EXPECT_EQ(&slot.GetQuestSaveData(3), quest);
}

TEST_F(SaveSlotTest, CountsPets) {
    SaveSlot& slot = CurrentSlot();
    slot.enemySaveDataList[0].getCount = 1;
    slot.enemySaveDataList[499].getCount = 6;
    EXPECT_EQ(slot.GetPetCount().species, 2);
    // The first copy of a pet is no fusion, so counts of 1 and 6 give 0 + 5 levels.
    EXPECT_EQ(slot.GetPetCount().fusionLevels, 5);

    auto& species = resources.enemyTable.All;
    species.assign(3, {});
    species[0].Attribute = species[2].Attribute = 4;
    // Pets 0 and 2 have attribute 4. The -1 is an empty place, and 499 has no row in this table of
    // three, so neither may be looked up or counted.
    CurrentPreset().setPetList = {0, 1, 2, -1, 499};
    EXPECT_TRUE(slot.IsPetAttribute(4, 2));
    EXPECT_FALSE(slot.IsPetAttribute(4, 3));
}

TEST_F(SaveSlotTest, TheSetBonusNeedsAllButTheWeapon) {
    auto& soubi = resources.soubiTable.All;
    soubi.assign(3, {});
    soubi[0].SetKouka = -1;
    soubi[1].SetKouka = 0;
    soubi[2].SetKouka = 1;
    const auto hasBonus = [](std::array<int, 6> worn) { return SoubiPreset{.setSoubiList = worn}.IsSetKouka(); };

    // Set 0 is a real set and -1 means none. The weapon comes first and does not matter. The bonus
    // fails with one piece from another set, with one piece without a set, with five pieces
    // without a set, and with item 9, which the table lacks.
    EXPECT_TRUE(hasBonus({0, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(hasBonus({1, 1, 1, 1, 1, 2}));
    EXPECT_FALSE(hasBonus({1, 0, 1, 1, 1, 1}));
    EXPECT_FALSE(hasBonus({0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(hasBonus({0, 9, 9, 9, 9, 9}));
}

}  // namespace
}  // namespace vask
