/*
 * Tests a number kept as a mantissa and a power of ten: how it is brought into range, calculated
 * with, compared and printed in Japanese or English units. Negative results become zero, and
 * values too far apart in size leave the larger one unchanged.
 */
#include "model/HugeExp.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/math/Saturate.h"
#include "base/text/NumberFormat.h"

namespace vask {
namespace {

HugeExp Of(int64_t value) {
    return HugeExp::FromLong(value);
}

TEST(HugeExpTest, KeepsItsMantissaInRangeWhateverItIsGiven) {
    EXPECT_EQ(Of(-5), HugeExp::Zero);
    EXPECT_EQ(Of(1000), HugeExp(1, 3));
    EXPECT_EQ(Of(kMaxInt64).e, 18);
    EXPECT_EQ(HugeExp(NAN, 7).e, 0);
    EXPECT_EQ(HugeExp(INFINITY, 0).e, 308);
    // Bringing 50 into range would raise the exponent by one, which would overflow here, so it
    // stays at the limit.
    EXPECT_EQ(HugeExp(50, kMaxInt32).e, kMaxInt32);
    // In floating point zero times infinity is not a number, so this case has to be caught to give
    // zero.
    EXPECT_EQ(HugeExp::Mul(HugeExp::Zero, INFINITY), HugeExp::Zero);
    EXPECT_EQ(HugeExp::Mul(Of(3), -1), HugeExp::Zero);
}

TEST(HugeExpTest, AddsSubtractsAndCompares) {
    const HugeExp huge(1, 20);
    EXPECT_EQ(HugeExp::Add(Of(1), huge), huge);
    // A double holds about sixteen digits: 1 still counts beside 10^15, but is lost beside 10^20
    // above.
    EXPECT_GT(HugeExp::Add(Of(1), HugeExp(1, 15)), HugeExp(1, 15));
    EXPECT_EQ(HugeExp::Add(Of(600), Of(400)), Of(1000));
    EXPECT_EQ(HugeExp::Sub(Of(1000), Of(500)).ToPrettyText(false), "500");
    EXPECT_EQ(HugeExp::Sub(huge, Of(1)), huge);
    EXPECT_EQ(HugeExp::Sub(huge, huge), HugeExp::Zero);
    EXPECT_EQ(HugeExp::Sub(Of(1), Of(2)), HugeExp::Zero);
    EXPECT_EQ(HugeExp::Compare(HugeExp::Zero, HugeExp(0.5, 0)), -1);
    EXPECT_EQ(HugeExp::Compare(HugeExp(1, 5), HugeExp(9.9, 4)), 1);
}

TEST(HugeExpTest, FillsAGauge) {
    EXPECT_FLOAT_EQ(Of(5).Ratio01(Of(10)), 0.5f);
    EXPECT_EQ(Of(10).Ratio01(Of(5)), 1);
    EXPECT_EQ(Of(1).Ratio01(HugeExp(1, 40)), 0);
    EXPECT_EQ(Of(1).Ratio01(HugeExp::Zero), 0);
}

TEST(HugeExpTest, SmallWholeNumbersPrintAsThemselves) {
    // Going through a mantissa can leave a value just under its whole number. As the text is cut
    // and not rounded, 113.99 giving 113 below, such a value would print one too low.
    for (int n = 0; n < 100'000; ++n) ASSERT_EQ(Of(n).ToPrettyText(false), FormatNumber(n, "N0"));
    EXPECT_EQ(HugeExp(1.1399, 2).ToPrettyText(false), "113");
}

TEST(HugeExpTest, LargeNumbersPrintInTheUnitsOfTheLanguage) {
    const struct {
        HugeExp value;
        const char* japanese = nullptr;
        const char* english = nullptr;
    } cases[] = {
        {Of(100'000), "10.00万", "100.00K"}, {Of(123'456'789), "1.23億", "123.46M"},
        {{1, 23}, "1000.00垓", "100.00Sx"},  {{1.5, 25}, "15.00e24", "15.00Sp"},
        {{1, 62}, "100.00e60", "100.00Nod"}, {{1.23, 63}, "1230.00e60", "1.23e63"},
    };
    for (const auto& [value, japanese, english] : cases) {
        EXPECT_EQ(value.ToPrettyText(true), japanese);
        EXPECT_EQ(value.ToPrettyText(false), english);
    }
}

}  // namespace
}  // namespace vask
