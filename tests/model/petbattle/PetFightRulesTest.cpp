/*
 * Checks how much HP a pet starts a fight with and how the winner is named: 0 for the first team,
 * 1 for the second, -1 when both are empty, and no value while both still have fighters. Team
 * builds each side from a list of HP.
 */
#include "model/petbattle/PetFightRules.h"

#include <gtest/gtest.h>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "model/combat/BattleStatus.h"
#include "protocol/PetBattleData.h"

namespace vask {
namespace {

TeamStanding Team(std::initializer_list<int64_t> hps) {
    TeamStanding team;
    for (const int64_t hp : hps) team.Add(hp);
    return team;
}

TEST(PetFightRules, APetStartsWithItsShareOfHpButAlive) {
    // The share is limited to the range from 0 to 1, and the result to at least 1 HP.
    const auto start = [](float share) { return PetFightRules::StartingStatus({.vit = 100, .hpRate01 = share}); };
    const int64_t full = start(1).maxHP;
    EXPECT_EQ(start(0.5f).hp(), full / 2);
    EXPECT_EQ(start(0).hp(), 1);
    EXPECT_EQ(start(-3).hp(), 1);
    EXPECT_EQ(start(7).hp(), full);
}

TEST(PetFightRules, ADefeatNeedsASideWithoutFighters) {
    EXPECT_EQ(PetFightRules::WinnerByDefeat(Team({1}), Team({9, 9})), std::nullopt);
    EXPECT_EQ(PetFightRules::WinnerByDefeat(Team({1}), {}), 0);
    EXPECT_EQ(PetFightRules::WinnerByDefeat({}, Team({1})), 1);
    EXPECT_EQ(PetFightRules::WinnerByDefeat({}, {}), -1);
}

TEST(PetFightRules, AtTheLimitNumbersCountThenHpThenLuck) {
    Random random(1);
    // Three fighters with 1 HP each beat one with 5000, as numbers come first. With two against
    // two, 11 HP beats 10.
    EXPECT_EQ(PetFightRules::WinnerByTime(Team({1, 1, 1}), Team({5000}), random), 0);
    EXPECT_EQ(PetFightRules::WinnerByTime(Team({5, 5}), Team({2, 9}), random), 1);
    // This sum of HP passes 64 bits and must not wrap below the other team's 2.
    EXPECT_EQ(PetFightRules::WinnerByTime(Team({kMaxInt64, kMaxInt64}), Team({1, 1}), random), 0);

    int losses = 0;
    // Both sides have two fighters and 10 HP, so luck decides. The result is 0 or 1, and the sum
    // counts the second team's wins.
    for (int i = 0; i < 1000; ++i) losses += PetFightRules::WinnerByTime(Team({4, 6}), Team({5, 5}), random);
    EXPECT_NEAR(losses, 500, 60);
}

}  // namespace
}  // namespace vask
