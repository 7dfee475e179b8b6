/*
 * Checks how colour tags become letters with colours, and that text which is not a valid tag, or
 * has been escaped, comes through unchanged.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

TEST(RichText, ColoursNestAndEnd) {
    const std::vector<Letter> letters = ReadRichText("a<color=#FFA500>b<color=red>赤</color>d</color>e");
    // Tags yield no letters, and the three-byte character counts as one.
    ASSERT_EQ(letters.size(), 5u);
    EXPECT_FALSE(letters[0].color);
    EXPECT_EQ(letters[1].color, Color::FromRgb(0xffa500));
    EXPECT_EQ(letters[2].code, U'赤');
    EXPECT_NE(letters[2].color, letters[1].color);
    EXPECT_EQ(letters[3].color, letters[1].color);
    EXPECT_FALSE(letters[4].color);
}

TEST(RichText, WhatIsNoSoundTagStaysAsWritten) {
    for (const char* text :
         {"1 < 2 > 0", "<wave>a</wave>", "<color=sparkly>a</color>", "<color=#12>", "<color=red", "<"}) {
        EXPECT_EQ(StripTags(text), text);
    }
}

TEST(RichText, EscapedTextCannotOpenOrCloseATagAroundIt) {
    for (const std::string name : {"</color>x", "<color=red>x", "<lt>", "<", "<<lt>>"}) {
        const std::string sentence = "<color=yellow>" + EscapeTags(name) + "</color>!";
        EXPECT_EQ(StripTags(sentence), name + "!");
        // Had the name opened or closed a colour, the last letter would still be coloured or a
        // stray closing tag would remain.
        EXPECT_FALSE(ReadRichText(sentence).back().color) << name;
    }
}

}  // namespace
}  // namespace vask
