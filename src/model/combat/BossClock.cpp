/*
 * Tells whether a defeated boss may return and how long the player still has to wait.
 */
#include "model/combat/BossClock.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/save/EnemySaveData.h"

namespace vask {
namespace {

constexpr float kLongWait = 200;  ///< A wait of this length or more cannot be shortened.
constexpr int64_t kShortening = 170;
constexpr int64_t kClockSlack = 10;

}  // namespace

bool BossClock::IsDue(bool isWaitShortened) const {
    // An interval of 180 is met 10 seconds after the defeat once the 170 are added; one of 200
    // gets no such help.
    const int64_t elapsed = sinceDefeat + (isWaitShortened && interval < kLongWait ? kShortening : 0);
    return elapsed < -kClockSlack || static_cast<float>(elapsed) >= interval;
}

int64_t BossClock::SecondsLeft(float checkPeriod, float sinceCheck) const {
    const int64_t left = ToInt64(interval - static_cast<float>(sinceDefeat));
    // The wait is over but the area has yet to look, so the time to its next check is shown, at
    // least 1.
    if (left < 0) return std::max<int64_t>(1, ToInt64(checkPeriod - sinceCheck));
    return ToInt64(checkPeriod + static_cast<float>(left) - sinceCheck);
}

int64_t SecondsUntilDailyBoss(int64_t lastDefeat, int64_t now) {
    constexpr int64_t kDay = 86'400;
    constexpr int64_t kShortest = 3;

    return std::max(kShortest, SaturatingAdd(lastDefeat, kDay - now));
}

void HurryBoss(EnemySaveData& boss, int seconds) {
    // An earlier defeat time makes the elapsed time longer.
    boss.beforeDeathTime -= seconds;
}

}  // namespace vask
