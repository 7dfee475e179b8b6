/*
 * Checks the caps that ResourcesMaster derives from the save and its draw of quest enemies from
 * the table. Each test writes straight into the current slot or the tables and then asks the
 * static getters, which work the cap out from what is stored at that moment. The fixture supplies
 * the prepared slot and 302 numbered material rows. Edits within a test pile up, so the order of
 * writes and expectations matters.
 */
#include "model/ResourcesMaster.h"

#include <set>

#include "base/math/Saturate.h"
#include "model/ModelTest.h"
#include "model/save/Current.h"

namespace vask {
namespace {

class ResourcesMasterTest : public ModelTest {};

TEST_F(ResourcesMasterTest, HeldMaterialsRaiseTheCaps) {
    EXPECT_EQ(ResourcesMaster::GetMaxGold(), 99'999'999'999);
    EXPECT_EQ(ResourcesMaster::GetMaxArenaCoin(), 999'999);

    // The eight amounts all differ, so a cap that read the wrong row would come out with a
    // different number.
    const std::pair<size_t, int> held[] = {{103, 2}, {280, 3}, {108, 4},  {237, 5},
                                           {236, 6}, {240, 7}, {118, 10}, {258, 1}};
    for (const auto& [number, amount] : held) CurrentSlot().sozaiDataList[number].haveAmount = amount;
    // Two of the first material lift the gold cap by 200,000,000,000, and the coin cap is 30,000
    // above its bare value.
    EXPECT_EQ(ResourcesMaster::GetMaxGold(), 299'999'999'999);
    EXPECT_EQ(ResourcesMaster::GetMaxArenaCoin(), 1'029'999);
    EXPECT_EQ(ResourcesMaster::GetSoubiPlusMaxAmount(), 104);
    EXPECT_EQ(ResourcesMaster::GetPetMaxLevel(20), 124);
    EXPECT_EQ(ResourcesMaster::GetPetMaxSeed(), 106);
    EXPECT_EQ(ResourcesMaster::GetMaxFuriwake(), 910'870);

    // A full int of this material must saturate the coin cap instead of overflowing it.
    CurrentSozai(Material::ArenaCoinCap).haveAmount = kMaxInt32;
    EXPECT_EQ(ResourcesMaster::GetMaxArenaCoin(), kMaxInt32);

    // A slot without any material records still has caps, each one above that of a slot whose
    // records are merely zero.
    CurrentSlot().sozaiDataList.clear();
    EXPECT_EQ(ResourcesMaster::GetMaxGold(), 100'000'000'000);
    EXPECT_EQ(ResourcesMaster::GetMaxArenaCoin(), 1'000'000);
}

TEST_F(ResourcesMasterTest, RebirthsRaiseTheHerosCaps) {
    CurrentHero().tenseiCount = 3;
    EXPECT_EQ(ResourcesMaster::GetMaxHeroLevel(), 130);
    EXPECT_EQ(ResourcesMaster::GetMaxFuriwake(), 10'000);
    CurrentHero().superTenseiCount = 12;
    EXPECT_EQ(ResourcesMaster::GetMaxHeroLevel(), 200);
    EXPECT_EQ(ResourcesMaster::GetMaxFuriwake(), 2'010'000);
}

TEST_F(ResourcesMasterTest, OnlyOrdinaryMaterialsGainFromTheKeyItem) {
    // Rows 0, 1 and 2 get categories 0, 1 and 2, so below the material number doubles as the
    // category.
    for (int number : {0, 1, 2}) ResourcesMaster::Get().sozaiTable.All[static_cast<size_t>(number)].Category = number;
    EXPECT_EQ(ResourcesMaster::GetSozaiMaxAmount(0), 100'000);
    // The flag alone is enough: no amount is set, yet the cap of category 0 grows tenfold while
    // the other two keep theirs.
    CurrentSozai(Material::MaterialCap).isFirstGot = true;
    EXPECT_EQ(ResourcesMaster::GetSozaiMaxAmount(0), 1'000'000);
    EXPECT_EQ(ResourcesMaster::GetSozaiMaxAmount(1), 1'000);
    EXPECT_EQ(ResourcesMaster::GetSozaiMaxAmount(2), 1);
    EXPECT_EQ(ResourcesMaster::GetSozaiMaxAmount(-1), 0);
}

TEST_F(ResourcesMasterTest, QuestTargetsComeFromTheirRank) {
    ResourcesMaster& hub = ResourcesMaster::Get();
    hub.enemyTable.All.clear();
    for (const auto& [quest, release] : {std::pair{1, 1}, {2, 1}, {1, 2}, {1, 1}}) {
        EnemyCharacter& species = hub.enemyTable.All.emplace_back();
        species.Quest = quest;
        species.Release = release;
    }
    // Subtracting the start of the table turns the returned pointer into a row index. A hundred
    // draws make it all but certain that each candidate shows up, but the lambda must not be used
    // for a quest without candidates, as the pick is then null.
    const auto drawn = [&](bool onlyRelease) {
        std::set<ptrdiff_t> numbers;
        for (int i = 0; i < 100; ++i) numbers.insert(hub.PickQuestEnemy(1, onlyRelease) - hub.enemyTable.All.data());
        return numbers;
    };
    // Rows 0 and 3 have quest 1 and release 1; row 2 has release 2 and joins only when the filter
    // is off.
    EXPECT_THAT(drawn(true), testing::ElementsAre(0, 3));
    EXPECT_THAT(drawn(false), testing::ElementsAre(0, 2, 3));
    EXPECT_EQ(hub.PickQuestEnemy(3, false), nullptr);
}

}  // namespace
}  // namespace vask
