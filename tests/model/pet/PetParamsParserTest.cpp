/*
 * Checks how a column of pet effects is split into entries with the level that unlocks them, and
 * how the unlocked ones are turned into a joined text or a row of icon flags.
 */
#include "model/pet/PetParamsParser.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

TEST(PetParamsParser, ReadsLevelGates) {
    // An entry without a gate belongs to level 1, and a gate of 0 is raised to 1. Underscores and
    // blanks, the wide one too, end the number, but the underscore inside M_DEF stays. A gate that
    // is not complete is kept whole as plain text at level 1, while one whose number does not fit
    // an int is dropped, so that it cannot unlock early.
    const std::pair<std::string_view, std::vector<PetParamsParser::LvEntry>> cases[] = {
        {"Lv=1_ATK:5, LV = 30  DEF:7; MOV:1", {{1, "ATK:5"}, {30, "DEF:7"}, {1, "MOV:1"}}},
        {"Lv=0_ATK:1", {{1, "ATK:1"}}},
        {"lv=12 _ _M_DEF:3 ", {{12, "M_DEF:3"}}},
        {"Lv=12\u3000ATK:3", {{12, "ATK:3"}}},
        {"Lv=5ATK:3,Lv=_ATK:3,Lv=5_,Lv=5,L", {{1, "Lv=5ATK:3"}, {1, "Lv=_ATK:3"}, {1, "Lv=5_"}, {1, "Lv=5"}, {1, "L"}}},
        {"Lv=2147483648_ATK:1;Lv=2147483647_DEF:1", {{2147483647, "DEF:1"}}},
        {" ,; ", {}},
    };
    for (const auto& [column, entries] : cases) EXPECT_EQ(PetParamsParser::Parse(column), entries) << column;
}

TEST(PetParamsParser, UnlocksEffectsInColumnOrder) {
    const std::string_view column = "Lv=30_DEF:7, Lv=2_ATK:5";
    EXPECT_EQ(PetParamsParser::BuildUnlockedParamsString(column, 1, "; "), "");
    EXPECT_EQ(PetParamsParser::BuildUnlockedParamsString(column, 29, "; "), "ATK:5");
    // The order is that of the column, not of the levels, and the level of the gate itself already
    // counts.
    EXPECT_EQ(PetParamsParser::BuildUnlockedParamsString(column, 30, "; "), "DEF:7; ATK:5");
}

TEST(PetParamsParser, FlagsTheIconsOfUnlockedEffects) {
    const std::string_view column =
        "m_def_final :1%, ATK_MULT=5%, VIT, :3, SPD=1:2, ODD:1, Lv=9_MOV:1, Lv=9_DROP_RATE:1";
    using Flags = PetParamsParser::StatusIconFlags;
    // Six entries have no gate, yet only two flags are set: one that is not known or not well
    // formed is passed over without stopping the rest. Level 9 adds a flag for each of the two
    // gated entries.
    EXPECT_EQ(PetParamsParser::BuildStatusIconFlags(column, 8), (Flags{0, 0, 1, 0, 0, 1, 0, 0, 0}));
    EXPECT_EQ(PetParamsParser::BuildStatusIconFlags(column, 9), (Flags{0, 0, 1, 0, 0, 1, 0, 1, 1}));
}

}  // namespace
}  // namespace vask
