/*
 * Checks that 64-bit arithmetic and conversions to integers stop at the nearest end of the range
 * where plain C++ would overflow or be undefined.
 */
#include "base/math/Saturate.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(Saturate, ArithmeticStopsAtTheEnds) {
    EXPECT_EQ(SaturatingAdd(kMaxInt64, 1), kMaxInt64);
    EXPECT_EQ(SaturatingAdd(kMinInt64, -1), kMinInt64);
    // The exact result, 2^63, is one more than int64_t can hold.
    EXPECT_EQ(SaturatingSub(0, kMinInt64), kMaxInt64);
    EXPECT_EQ(SaturatingSub(-2, kMaxInt64), kMinInt64);
    EXPECT_EQ(SaturatingMul(kMinInt64, -1), kMaxInt64);
    EXPECT_EQ(SaturatingMul(kMaxInt64, -2), kMinInt64);
    EXPECT_EQ(SaturatingMul(SaturatingAdd(2, 1), SaturatingSub(1, 5)), -12);
}

TEST(Saturate, ConversionsGoTowardZeroAndRoundingToEven) {
    EXPECT_EQ(ToInt64(-2.9f), -2);
    // 2^63 as a float is one above the largest int64_t.
    EXPECT_EQ(ToInt64(0x1p63f), kMaxInt64);
    EXPECT_EQ(ToInt64(-INFINITY), kMinInt64);
    EXPECT_EQ(ToInt32(NAN), 0);
    EXPECT_EQ(ToInt32(3e9), kMaxInt32);
    EXPECT_EQ(ToInt32(kMinInt64), kMinInt32);
    // A tie goes to the even neighbour: 2.5 to 2, and -3.5 to -4.
    EXPECT_EQ(RoundToInt32(2.5f), 2);
    EXPECT_EQ(RoundToInt64(-3.5), -4);
}

}  // namespace
}  // namespace vask
