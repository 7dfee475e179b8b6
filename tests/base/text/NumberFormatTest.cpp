/*
 * Checks numbers written by format strings, patterns filled with arguments, and text read back as
 * numbers. FormatText takes the same kind of format after a placeholder's colon as FormatNumber
 * takes on its own. Patterns it cannot fill come back as they were, whereas the parsers give no
 * value for text that is not wholly a number in range.
 */
#include "base/math/Saturate.h"
#include "base/text/FormatText.h"
#include "base/text/NumberFormat.h"
#include "base/text/ParseNumber.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

// Halves round away from zero and are judged on the decimal digits as written: 2.675 is a little
// less than that in binary, yet gives 2.68. A result of zero loses its sign, as -0.004 shows. In a
// pattern, 0 keeps a trailing zero that # drops.
TEST(NumberFormat, WritesEachFormat) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {999, "N0", "999"},
        {-1234567, "N0", "-1,234,567"},
        {999999.5, "N0", "1,000,000"},
        {0, "#,0", "0"},
        {123456, "#,0", "123,456"},
        {1e20, "N0", "100,000,000,000,000,000,000"},
        {2.675, "F2", "2.68"},
        {-2.5, "F0", "-3"},
        {9.995, "F2", "10.00"},
        {-0.004, "F2", "0.00"},
        {1234.5, "F", "1234.50"},
        {0.00005, "0.####", "0.0001"},
        {1.5, "0.####", "1.5"},
        {19.96, "0.#", "20"},
        {2, "0.0#", "2.0"},
        {7, "D3", "007"},
        {-7, "00", "-07"},
        {1234, "000", "1234"},
        {0.12345, "P2", "12.35%"},
        {0.5, "0.#%", "50%"},
        {0.1, "", "0.1"},
        {5e-324, "F1", "0.0"},
        {NAN, "N0", "NaN"},
        {-INFINITY, "F2", "-Infinity"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text) << format;
}

TEST(NumberFormat, KeepsTheDigitsOfEachType) {
    EXPECT_EQ(FormatNumber(kMinInt64, "N0"), "-9,223,372,036,854,775,808");
    // Widened to double first, 0.1f would show as 0.10000000149011612 and 1.005f would round down
    // to 1.00.
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(1.005f, "F2"), "1.01");
}

TEST(FormatText, FillsPlaceholdersButNotThoseInArguments) {
    // The first argument looks like a placeholder itself and must come out unfilled, which rules
    // out filling by one replacement after another.
    EXPECT_EQ(FormatText("{1:N0}G を{0}に {1}", std::string("{1}"), 12000), "12,000G を{1}に 12000");
    // Doubled braces give single ones, and 0.25 with one decimal rounds up to 0.3.
    EXPECT_EQ(FormatText("{0}:{1:00} {{{2:0.#}}}", 3, int64_t{5}, 0.25f), "3:05 {0.3}");
}

TEST(FormatText, LeavesMalformedPlaceholdersAsWritten) {
    // With one argument, index 1 is out of range; the long index does not even fit an int.
    for (const char* pattern : {"{", "a}", "{}", "{0", "{1}", "{-1}", "{name}", "{99999999999}", "{:N0}"}) {
        EXPECT_EQ(FormatText(pattern, "x"), pattern);
    }
    EXPECT_EQ(FormatText("{ {0}", "x"), "{ x");
    EXPECT_EQ(FormatText("{0}"), "{0}");
}

TEST(ParseNumber, TakesOnlyAWholeNumberThatFits) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), kMinInt64);
    EXPECT_EQ(ParseFloat("2e-3"), 0.002f);
    EXPECT_EQ(ParseDouble("-.5"), -0.5);
    for (const char* text : {"", "+", "+-1", "1.0", "1,000", "0x10", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    // 1e39 is beyond the largest float, about 3.4e38.
    for (const char* text : {"nan", "inf", "1,5", "1e39", "1e"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

}  // namespace
}  // namespace vask
