/*
 * Pins down the small stateless helpers with values at their edges: durations as text, user
 * groups, ids spelled as colors and text encryption. Where a helper works both ways, the test also
 * goes there and back.
 */
#include <gmock/gmock.h>

#include "engine/text/StringTables.h"
#include "model/utility/ColorIDConverter.h"
#include "model/utility/Extensions.h"
#include "model/utility/MakeHashCode.h"
#include "model/utility/StringEncryptor.h"
#include "model/utility/TimeFormatter.h"
#include "model/utility/UserSegmenter.h"

namespace vask {
namespace {

TEST(TimeFormatterTest, WritesDurationsInTheSelectedLanguage) {
    // Units of zero are dropped unless a smaller part follows the seconds: 3600 is "1h", but 60.5
    // is "1m0s500". The fraction is padded to three digits, and 7297.04 splits into 7200 + 60 +
    // 37.04.
    const struct {
        float seconds;
        const char* japanese;
        const char* english;
    } cases[] = {
        {-1, "記録なし", "no record"},       {0, "0秒", "0s"},
        {0.5f, "0秒500", "0s500"},           {0.005f, "0秒005", "0s005"},
        {60.5f, "1分0秒500", "1m0s500"},     {65.25f, "1分5秒250", "1m5s250"},
        {280.08f, "4分40秒080", "4m40s080"}, {3600, "1時間", "1h"},
        {3661, "1時間1分1秒", "1h1m1s"},     {7297.04f, "2時間1分37秒040", "2h1m37s040"},
    };
    StringTables texts("ja");
    for (const auto& time : cases) EXPECT_EQ(TimeFormatter::ToVerbose(time.seconds), time.japanese);
    // French has no texts of its own, so the English ones are expected.
    texts.SetLanguage("fr");
    for (const auto& time : cases) EXPECT_EQ(TimeFormatter::ToVerbose(time.seconds), time.english);
}

TEST(TimeFormatterTest, ARecordOfZeroIsNoneYet) {
    StringTables texts("en");
    EXPECT_EQ(TimeFormatter::ToRecord(0), "---");
    EXPECT_EQ(TimeFormatter::ToRecord(95.5f), "1m35s500");
}

TEST(TimeFormatterTest, WritesClockStyles) {
    // Whole seconds are cut off and not rounded, so 65.9 stays at 1:05.
    EXPECT_EQ(TimeFormatter::ToColonStyle(65.9f), "1:05");
    EXPECT_EQ(TimeFormatter::ToColonStyle(-1), "--:--");
    EXPECT_EQ(TimeFormatter::ToSecondsOnly(65.25f), "65.25s");
    EXPECT_EQ(TimeFormatter::ToSecondsOnly(-1), "N/A");
    EXPECT_EQ(FloatForString::ChangeFloatForString(65.0625f), "01:05.062");
}

TEST(UserSegmenterTest, GroupsEndWhereTheyShould) {
    // A group spans 1024 values and includes its upper end: 7168 = 7 * 1024 is still group 6, and
    // 7169 begins group 7. Values below the first group go into 0, and those beyond the last stay
    // in 7.
    for (const auto& [value, group] : {std::pair{-5, 0}, {1024, 0}, {1025, 1}, {7168, 6}, {7169, 7}, {9999, 7}}) {
        EXPECT_EQ(UserSegmenter::GetSegment8(value), group) << value;
    }
}

TEST(ColorIDConverterTest, SpellsAnIdAndRefusesWhatIsNone) {
    const auto colors = ColorIDConverter::ToColors("12a-and-more");  // 1033, which is 003004 in base 7.
    ASSERT_TRUE(colors);
    // The first three characters make the number, 1 * 961 + 2 * 31 + 10 = 1033, and the rest is
    // ignored. Each base 7 digit then picks a color: 0 is red, 3 green and 4 purple.
    EXPECT_THAT(*colors, testing::ElementsAre("red", "red", "green", "red", "red", "purple"));
    EXPECT_EQ(ColorIDConverter::FromColors(*colors).ValueOr(""), "12a");

    EXPECT_FALSE(ColorIDConverter::ToColors("12"));
    EXPECT_FALSE(ColorIDConverter::ToColors("oil"));
    EXPECT_FALSE(ColorIDConverter::FromColors({"red", "red", "red", "red", "red", "pink"}));
    EXPECT_FALSE(ColorIDConverter::FromValues({0, 0, 0, 0, 0, 7}));
    // Each digit is within 0 to 6, but together they make 117648, while three characters in base
    // 31 reach no further than 29790.
    EXPECT_FALSE(ColorIDConverter::FromValues({6, 6, 6, 6, 6, 6}));
}

TEST(StringEncryptorTest, OnlyTheSameSecretsReadATextBack) {
    const StringEncryptor ours{"password1", "thirteen-long"};
    const StringEncryptor theirs{"password2", "thirteen-long"};
    const std::string cipher = *ours.Encrypt("勇者 hero");
    EXPECT_EQ(ours.Decrypt(cipher).ValueOr(""), "勇者 hero");
    // With the wrong password, decryption may fail or may yield garbage whose padding happens to
    // fit. Both are accepted here, so the test compares the text and does not demand an error.
    EXPECT_NE(theirs.Decrypt(cipher).ValueOr(""), "勇者 hero");
    EXPECT_FALSE(ours.Decrypt("not Base64"));
}

}  // namespace
}  // namespace vask
