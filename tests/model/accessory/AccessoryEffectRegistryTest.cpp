/*
 * Follows accessory effects from their parameter text to the sums and display lines made from it.
 * ParseParams and the display builders work on a text alone, while the summing calls look
 * accessories up by number in a static registry that BuildFrom fills from a table. The tests
 * therefore fill the table first, build, and then sum with either a fixed level or the levels in
 * the save. Bad tokens are reported through the log, which the tests read as part of the result.
 */
#include "model/accessory/AccessoryEffectRegistry.h"

#include "base/math/Saturate.h"
#include "engine/text/StringTables.h"
#include "model/ModelTest.h"
#include "model/save/Current.h"
#include "model/table/AccessoryData.h"

namespace vask {
namespace {

using Registry = AccessoryEffectRegistry;
using enum MiscEffect;
using enum StatusType;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;
using testing::IsEmpty;

class AccessoryEffectsTest : public ModelTest {
protected:
    /// Builds the registry from released accessories numbered from 0, and gives their numbers.
    std::vector<int> Wear(std::initializer_list<const char*> paramTexts) {
        // The table keeps the rows of earlier calls, so a second call in one test numbers its
        // accessories onwards from them and registers old and new together.
        std::vector<int> ids;
        for (const char* params : paramTexts) {
            ids.push_back(table.Count());
            AccessoryData& accessory = table.All.emplace_back();
            accessory.SaveNumber = ids.back();
            accessory.Release = 1;
            accessory.Params = params;
        }
        Registry::BuildFrom(table);
        return ids;
    }

    // Gives every accessory the same level, so that a test need not write levels into the save.
    static Registry::LevelOf AtLevel(int level) {
        return [level](int) { return level; };
    }

    AccessoryTable table;
};

// Full-width letters, spaces, empty tokens and either separator are accepted, and repeated keys
// add up. Halves go to the even number: 3.5 gives 4 but 2.5 gives 2.
TEST_F(AccessoryEffectsTest, ReadsEverySpellingOfAValue) {
    const std::pair<const char*, int> flats[] = {
        {"ATK:10", 10}, {"ＡＴＫ：１０；", 10},    {"atk:+3.5", 4},
        {"atk:2.5", 2}, {" ATK = 7 ;; ATK:-2", 5}, {"ATK:2147483647;ATK:1", kMaxInt32}};
    for (const auto& [text, add] : flats) EXPECT_EQ(Registry::ParseParams(text, "").flat.Get(ATK), add) << text;

    // Without a percent sign the number is taken as a factor, so 10 means 1000%. A value of -200%
    // stops at -0.9, and 99999 counts as 10000, to which the second token still adds its 10.
    const std::pair<const char*, float> multipliers[] = {{"M_DEF_MULT:10%", 0.1f},
                                                         {"m_def_mult=+0.1", 0.1f},
                                                         {"M_DEF_MULT:-200%", -0.9f},
                                                         {"M_DEF_MULT:99999;M_DEF_MULT:10", 10010.0f}};
    for (const auto& [text, sum] : multipliers) EXPECT_EQ(Registry::ParseParams(text, "").mult.Get(M_DEF), sum) << text;

    for (const char* text : {"", " ", "-", " nOne ", "0"}) EXPECT_TRUE(Registry::ParseParams(text, "").empty());
    // Covers the whole test: none of the spellings above may have logged a warning.
    EXPECT_THAT(log.Take(LogLevel::Warning), IsEmpty());
}

TEST_F(AccessoryEffectsTest, ABadTokenWarnsAndTheRestApplies) {
    // The colon wins over the equals sign as separator, which is why "ATK=1:2" has the key
    // "ATK=1".
    const std::pair<std::string, std::string> cases[] = {
        {"ATK", R"(No separator in token "ATK")"},
        {":5", R"(No separator in token ":5")"},
        {"ATK=1:2", R"(Unknown key "ATK=1")"},
        {"MOV:far", R"(MOV value invalid "far")"},
        {"MOV_MULT:10%", R"(MOV_* is not supported (ignored): "MOV_MULT:10%")"},
        {"exp_gain:nan", R"(EXP_GAIN invalid "nan")"},
        {"atk:5%", R"(Int value invalid for atk="5%")"},
        {"DEF_FINAL:", R"(Float/Percent invalid for DEF_FINAL="")"},
        {"HP_MULT:1", "Unknown status key for HP_MULT"}};
    for (const auto& [token, warning] : cases) {
        // The LUK token behind the bad one proves that parsing goes on after a warning.
        EXPECT_EQ(Registry::ParseParams(token + ";LUK:1", "Pet=Fox").flat.Get(LUK), 1) << token;
        EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre("[Accessory][Warn] " + warning + " (Pet=Fox)"));
        EXPECT_TRUE(Registry::ParseParams(token, "").empty()) << token;
        // The second parse has warned again. Without emptying the log here, the next case would
        // find two warnings instead of one.
        log.Take(LogLevel::Warning);
    }
}

TEST_F(AccessoryEffectsTest, StatsGrowWithTheLevelAndAddUp) {
    const auto ids = Wear({"ATK:10; DEF_MULT=5%; MOV:15; LUK_FINAL:-2", "LUK_FINAL:-2"});
    // Flat stats gain a tenth of their base for each level above the first: 10 at level 11 is 10 +
    // 10 × 1 = 20.
    EXPECT_THAT(Registry::BuildFlatAddsArrayWithLevels(ids, AtLevel(11)), ElementsAre(0, 0, 20, 0, 0, 0, 0));
    // An accessory listed twice counts twice, the numbers -1 and 99 match nothing and add nothing,
    // and level 0 counts as level 1: 10 + 10 = 20.
    EXPECT_EQ(Registry::BuildFlatAddsArrayWithLevels(std::array{0, 0, -1, 99}, AtLevel(0))[IndexOf(ATK)], 20);
    // MOV grows by a hundredth a level, so 15 at level 51 is 22.5, given as 22.
    EXPECT_EQ(Registry::SumFlatMovWithLevels(ids, AtLevel(51)), 22);
    EXPECT_EQ(Registry::SumFlatMovWithLevels(Wear({"MOV:2000000000", "MOV:2000000000"}), AtLevel(1)), kMaxInt32);

    const auto mods = Registry::SumStatModsWithLevels(ids, AtLevel(11));
    EXPECT_FLOAT_EQ(mods.sumMult[IndexOf(DEF)], 0.055f);
    // Each -2 is held at -0.9 and only then added, so the sum of two accessories can go below that
    // floor.
    EXPECT_FLOAT_EQ(mods.sumFinal[IndexOf(LUK)], -1.8f);
}

TEST_F(AccessoryEffectsTest, RatesUseSavedLevelsAndOnlyReleasedAccessories) {
    const auto ids = Wear({"EXP_GAIN:10%", "EXP_GAIN:100%", "EXP_GAIN:5"});
    table.All[2].Release = 2;
    // The release is read while building, so changing the row has no effect until the registry is
    // built again; the rebuild drops the third accessory.
    Registry::BuildFrom(table);
    CurrentSlot().accessorySaveDataList.resize(1);
    CurrentSlot().accessorySaveDataList[0].level = 101;
    // The first has saved level 101 and doubles to 0.2, the second has no saved record and counts
    // as level 1 with 1.0, and the third is not registered.
    EXPECT_FLOAT_EQ(Registry::SumMiscFloat(ids, ExpGain), 1.2f);
    // Asking for the level of an accessory without a record must not add one to the save.
    EXPECT_EQ(CurrentSlot().accessorySaveDataList.size(), 1u);
}

TEST_F(AccessoryEffectsTest, RegenerationTakesTheShortestTick) {
    const auto ids = Wear({"REGEN_TICK:2; REGEN_TICK:5; REGEN_HEAL:10", "REGEN_TICK:2; REGEN_RATE:1%",
                           "SP_REGEN_HEAL:4; SP_REGEN_RATE:-1"});
    // Within one accessory the later tick replaces the earlier, so 5 stands although 2 is shorter.
    // The shortest is sought only between accessories.
    EXPECT_THAT(Registry::BuildRegenTickSpecWithLevels(std::array{0}, 3, AtLevel(1)), FieldsAre(10, 0, 5));
    // Heal grows by a fifth of its base a level, 10 to 30, and the rate by a hundredth, while
    // ticks shrink by a hundredth: 5 becomes 4.5 and 2 becomes 1.8, the shorter of the two.
    EXPECT_THAT(Registry::BuildRegenTickSpecWithLevels(ids, 3, AtLevel(11)),
                FieldsAre(FloatEq(30), FloatEq(0.011f), FloatEq(1.8f)));
    // At level 500 the tick would shrink below zero, so it is held at a hundredth of a second.
    EXPECT_EQ(Registry::BuildRegenTickSpecWithLevels(ids, 3, AtLevel(500)).tickSec, 0.01f);
    // A negative rate counts as 0, and with no tick among the accessories the default of 3 is
    // used.
    EXPECT_THAT(Registry::BuildRegenTickSpec(ids, SpRegenHeal, SpRegenRate, SpRegenTick, 3), FieldsAre(4, 0, 3));
}

// The groups are flat stats, multipliers, finals, MOV and then the rest. Within a group the
// written order holds, so LUK precedes ATK.
TEST_F(AccessoryEffectsTest, LinesComeByGroupAndThenAsWritten) {
    EXPECT_THAT(Registry::BuildDisplayLinesFromParams(
                    "DROP_RATE:10%;MOV:10;INT_FINAL:1;DEF_MULT:5%;LUK:-1;ATK:10;SP_REGEN_TICK:2.5;REGEN_HEAL:2", 11),
                ElementsAre("LUK-2", "ATK+20", "DEF+5.5%", "INT+110%", "MOV+11", "DROP_RATE+11%", "SP_REGEN_TICK2.25s",
                            "REGEN_HEAL+6"));
}

// A multiplier borrows the label of its stat, while a final has its own. The language also picks
// the separator, unless the caller passes one.
TEST_F(AccessoryEffectsTest, TextsFollowTheLanguage) {
    assets.Write("texts/acce/labels.json",
                 R"({"ATK": {"ja": "攻", "en": "Attack"}, "ATK_FINAL": {"ja": "終", "en": "Final"}})");
    const char* params = "ATK_MULT:1%;ATK_FINAL:2%";
    StringTables::Get().SetLanguage("ja");
    EXPECT_EQ(Registry::BuildDisplayTextFromParams(params, 1), "攻+1%・終+2%");
    StringTables::Get().SetLanguage("en");
    EXPECT_EQ(Registry::BuildDisplayTextFromParams(params, 1), "Attack+1% / Final+2%");
    EXPECT_EQ(Registry::BuildDisplayTextFromParams(params, 1, "\n"), "Attack+1%\nFinal+2%");
}

}  // namespace
}  // namespace vask
