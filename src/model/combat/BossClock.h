#pragma once

#include <cstdint>

namespace vask {

struct EnemySaveData;

/// The wait for a defeated boss's return.
struct BossClock {
    float interval = 0;       ///< Seconds from a defeat to the return.
    int64_t sinceDefeat = 0;  ///< Seconds, by the server's clock.

    /// `isWaitShortened`: the key item for it is held. A clock that was set back does not lock the boss away.
    bool IsDue(bool isWaitShortened) const;

    /// What to tell the player, for an area that looks every `checkPeriod` seconds and last did `sinceCheck` ago.
    int64_t SecondsLeft(float checkPeriod, float sinceCheck) const;
};

/// Brings the return of a boss nearer by that many seconds, as if it had fallen so much earlier.
void HurryBoss(EnemySaveData& boss, int seconds);

/// The species that returns once a day.
inline constexpr int kDailyBoss = 165;

/// The countdown that is shown for it, which never falls below the few seconds that its arrival takes.
int64_t SecondsUntilDailyBoss(int64_t lastDefeat, int64_t now);

}  // namespace vask
