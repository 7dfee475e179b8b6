/*
 * Pins down the seeded generator's exact numbers, its bounds and its even spread, and checks that
 * the secure source gives fresh output. The seeds are fixed, so the statistical checks give the
 * same result on every run.
 */
#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "base/math/SecureRandom.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace vask {
namespace {

TEST(Random, GivesTheSameNumbersFromASeedEverywhere) {
    Random random(0);
    // Exact values, because a change of algorithm would change everything that is drawn from a
    // stored seed.
    EXPECT_EQ(random.Next(), 0x99ec5f36cb75f2b4);
    EXPECT_EQ(random.Next(), 0xbf6e1f784956452a);
    random.Seed(0);
    EXPECT_EQ(random.Next(), 0x99ec5f36cb75f2b4);
}

TEST(Random, IntegerRangesHoldTheFirstBoundButNeverTheSecond) {
    Random random(1);
    std::set<int> up, down;
    std::set<bool> signs;
    for (int draw = 0; draw < 200; ++draw) {
        up.insert(random.Range(-1, 2));
        // With the bounds reversed the first one still counts: 2, 1 and 0 can come, -1 cannot.
        down.insert(random.Range(2, -1));
        // The width of this range does not fit into int64_t, so computing it with signed numbers
        // would overflow.
        signs.insert(random.Range(kMinInt64, kMaxInt64) < 0);
    }
    EXPECT_THAT(up, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(down, testing::ElementsAre(0, 1, 2));
    EXPECT_EQ(signs.size(), 2u);
    EXPECT_EQ(random.Range(7, 7), 7);
}

TEST(Random, SpreadsEvenly) {
    constexpr int kDraws = 12000;
    Random random(2);
    int inLowQuarter = 0;
    int inInnerQuarter = 0;
    std::map<std::string, int> orders;
    for (int draw = 0; draw < kDraws; ++draw) {
        // From -2 to 0 is 2 of 8, a quarter of the range.
        inLowQuarter += random.Range(-2.0f, 6.0f) < 0;
        const Vec2 point = random.InsideUnitCircle();
        const float squaredRadius = point.x * point.x + point.y * point.y;
        ASSERT_LE(squaredRadius, 1);
        // Half the radius encloses a quarter of the area. Drawing the radius itself evenly would
        // put half of the points here.
        inInnerQuarter += squaredRadius < 0.25f;
        std::string order = "abc";
        random.Shuffle(order);
        ++orders[order];
    }
    EXPECT_NEAR(inLowQuarter, kDraws / 4.0, 150);
    EXPECT_NEAR(inInnerQuarter, kDraws / 4.0, 150);
    // Three letters have six orders, so about 2000 draws fall on each.
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, kDraws / 6.0, 150) << order;
}

TEST(SecureRandom, DrawsFreshTextFromTheAlphabet) {
    EXPECT_THAT(SecureRandomText("ab", 64), testing::MatchesRegex("[ab]{64}"));
    // Two equal draws would have a chance of 1 in 2^64.
    EXPECT_NE(SecureRandomText("ab", 64), SecureRandomText("ab", 64));
    EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
}

}  // namespace
}  // namespace vask
