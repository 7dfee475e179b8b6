/*
 * Checks the trimming, splitting and replacing of strings, the decoding and repair of UTF-8, and
 * NFKC normalisation. Many cases use characters of several bytes, where work done byte by byte
 * would cut or miscount them. Validity and repair are also held against each other on random
 * bytes.
 */
#include "base/math/Random.h"
#include "base/text/Nfkc.h"
#include "base/text/Strings.h"
#include "base/text/Utf8.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(Strings, TrimsSplitsJoinsAndReplaces) {
    EXPECT_EQ(Trim("\u3000\t a だ \r\n\u00A0"), "a だ");
    // A lone 0x80 is no blank, though it is also the last byte of the wide space U+3000 in UTF-8.
    EXPECT_EQ(Trim("a \x80"), "a \x80");
    EXPECT_EQ(Trim("  "), "");
    // Four commas give five parts, and the empty ones at the front, middle and end are kept.
    EXPECT_EQ(Join(Split(",a,,b,", ','), "|"), "|a||b|");
    // Text just put in is not searched again, or the new letters would be replaced without end.
    EXPECT_EQ(ReplaceAll("aXaa", "a", "aa"), "aaXaaaa");
    EXPECT_EQ(ToUpper("m_def é"), "M_DEF é");
    EXPECT_TRUE(EqualsIgnoringCase("Lv", "lV"));
    EXPECT_FALSE(EqualsIgnoringCase("Lv", "Lv2"));
}

TEST(Utf8, CountsAndCutsByCharacter) {
    EXPECT_EQ(DecodeUtf8("aé勇😀"), U"aé勇😀");
    EXPECT_EQ(EncodeUtf8(U"aé勇😀"), "aé勇😀");
    EXPECT_EQ(Utf8Length("aé勇😀"), 4u);
    EXPECT_EQ(TruncateUtf8("勇者さま", 2), "勇者");
    EXPECT_EQ(TruncateUtf8("勇", 2), "勇");
}

TEST(Utf8, RepairsCutOverlongAndSurrogateSequences) {
    // In order: a character cut short, an overlong slash, a surrogate, a value above U+10FFFF and
    // a follow byte with no lead.
    for (const char* broken : {"\xE5\x8B", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
        EXPECT_FALSE(IsValidUtf8(broken));
        EXPECT_TRUE(IsValidUtf8(RepairUtf8(broken)));
    }
    EXPECT_EQ(RepairUtf8("a\xE5z"), "a\uFFFDz");
    EXPECT_TRUE(IsValidUtf8("\uFFFD\u00A0\U0010FFFF"));

    // A text is valid exactly when repairing leaves it as it is: random bytes, mostly of the lead and follow kinds.
    Random random(5);
    for (int text = 0; text < 20'000; ++text) {
        // Texts run from empty to five bytes, enough for a four-byte character and one byte more.
        std::string bytes(random.Index(6), '\0');
        for (char& byte : bytes) {
            constexpr unsigned char kKinds[] = {0x41, 0x80, 0xBF, 0xC2, 0xDF, 0xE0, 0xED, 0xEF, 0xF0, 0xF4, 0xF5, 0xC0};
            byte = static_cast<char>(random.Chance(0.7) ? kKinds[random.Index(std::size(kKinds))] : random.Index(256));
        }
        ASSERT_EQ(IsValidUtf8(bytes), RepairUtf8(bytes) == bytes) << testing::PrintToString(bytes);
    }
    EXPECT_EQ(EncodeUtf8(std::u32string(1, 0xD800)), "\uFFFD");
}

TEST(Nfkc, MakesFullWidthSignsPlain) {
    // The half-width kana and its separate voicing mark are two characters that join into one.
    EXPECT_EQ(NormaliseNfkc("ＡＴＫ：＋１０％；ｶﾞ"), "ATK:+10%;ガ");
    EXPECT_EQ(NormaliseNfkc(""), "");
}

}  // namespace
}  // namespace vask
