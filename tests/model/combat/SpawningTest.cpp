/*
 * Checks how many monsters and bosses appear, at what level, and when a boss is due again. Wave
 * size and boss count are random and are tested by the set of results they can give; the level and
 * the BossClock rules are exact and are tried at their limits.
 */
#include "model/combat/Spawning.h"

#include <gmock/gmock.h>

#include <set>

#include "base/math/Random.h"
#include "model/combat/BossClock.h"
#include "model/save/EnemySaveData.h"

namespace vask {
namespace {

using testing::ElementsAre;

// Collects the different results of 500 rolls. The fixed seed makes each run of the test see the
// same ones.
std::set<int> Outcomes(int (*roll)(int, Random&), int argument) {
    Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(roll(argument, random));
    return seen;
}

TEST(Spawning, AWaveIsAtLeastThreeFifthsOfTheLargest) {
    EXPECT_THAT(Outcomes(RollWaveSize, 10), ElementsAre(6, 7, 8, 9, 10));
    // Three fifths of 4 is 2.4, rounded up to 3.
    EXPECT_THAT(Outcomes(RollWaveSize, 4), ElementsAre(3, 4));
    EXPECT_THAT(Outcomes(RollWaveSize, 1), ElementsAre(1));
    EXPECT_THAT(Outcomes(RollWaveSize, 0), ElementsAre(0));
}

TEST(Spawning, EachHundredPiecesAddABossAndTheRestAChance) {
    EXPECT_THAT(Outcomes(RollBossCount, 0), ElementsAre(1));
    EXPECT_THAT(Outcomes(RollBossCount, 200), ElementsAre(3));
    // One boss comes anyway and two for the full hundreds; the 50 left over are a chance for a
    // fourth.
    EXPECT_THAT(Outcomes(RollBossCount, 250), ElementsAre(3, 4));
}

TEST(Spawning, MonstersKeepingUpGainAHundredLevelsForEachSuperRebirth) {
    EXPECT_EQ(LevelKeepingUp(37, 0), 37);
    EXPECT_EQ(LevelKeepingUp(1, 3), 301);
    // Adds 10 × 100 close to the top of an int without overflowing.
    EXPECT_EQ(LevelKeepingUp(2'000'000'000, 10), 2'000'001'000);
}

TEST(BossClock, IsDueAfterItsIntervalOrWhenTheClockWasSetBack) {
    // Each clock holds the interval and the seconds since the defeat. Shortening makes the 180
    // interval due after 10 seconds but does not touch the 200 one. A negative time means the
    // clock was set back, and up to ten seconds of that are tolerated.
    const struct {
        BossClock clock;
        bool isShortened = false;
        bool isDue = false;
    } cases[] = {
        {{180, 179}, false, false}, {{180, 180}, false, true},  {{180, 9}, true, false},   {{180, 10}, true, true},
        {{200, 199}, true, false},  {{180, -10}, false, false}, {{180, -11}, false, true},
    };
    for (const auto& [clock, isShortened, isDue] : cases) {
        EXPECT_EQ(clock.IsDue(isShortened), isDue) << clock.sinceDefeat << " of " << clock.interval;
    }
}

TEST(BossClock, AHurriedBossFellThatMuchEarlier) {
    EnemySaveData boss;
    boss.beforeDeathTime = 1'000;
    HurryBoss(boss, 1'800);
    // The time of death may go below zero. At 1'500 the boss then counts as dead for 2'300
    // seconds, past its 1'800, though only 500 have passed.
    EXPECT_EQ(boss.beforeDeathTime, -800);
    EXPECT_TRUE((BossClock{1'800, 1'500 - boss.beforeDeathTime}.IsDue(false))) << "due half an hour early";
}

TEST(BossClock, CountsTheWaitForTheNextCheckIn) {
    // 40 seconds are left of the interval and 2 until the check: 42. An overdue boss waits for the
    // check alone, and the answer does not fall below 1.
    EXPECT_EQ((BossClock{60, 20}.SecondsLeft(3, 1)), 42);
    EXPECT_EQ((BossClock{60, 90}.SecondsLeft(3, 1)), 2);
    EXPECT_EQ((BossClock{60, 90}.SecondsLeft(3, 50)), 1);
}

}  // namespace
}  // namespace vask
