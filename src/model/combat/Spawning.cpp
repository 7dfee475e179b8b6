/*
 * Holds the arithmetic of wave sizes, refill delays, bosses and monster levels, without state of
 * its own; the dice come from the caller.
 */
#include "model/combat/Spawning.h"

#include <algorithm>
#include <cmath>

#include "base/math/Random.h"
#include "base/math/Saturate.h"

namespace vask {
namespace {

constexpr float kSmallestWaveShare = 0.6f;
constexpr float kRefillDelayStep = 0.1f;
constexpr float kLongestRefillDelay = 10;
constexpr int kPiecesPerBoss = 100;
constexpr float kBossRecoveryShare = 0.1f;
constexpr int64_t kLevelsPerSuperRebirth = 100;

}  // namespace

int RollWaveSize(int maxAmount, Random& random) {
    // A largest wave of 7 gives 4.2, so 5 to 7 enemies come.
    const int smallest = ToInt32(std::ceil(kSmallestWaveShare * static_cast<float>(maxAmount)));
    return random.Range(smallest, maxAmount + 1);
}

float GrownRefillDelay(float share) {
    return std::min(share + kRefillDelayStep, kLongestRefillDelay);
}

int RollBossCount(int piecesHeld, Random& random) {
    // With 250 pieces there are 1 + 2 bosses, and a fourth at a chance of 50 percent.
    const bool hasExtra = random.Chance(static_cast<double>(piecesHeld % kPiecesPerBoss) / kPiecesPerBoss);
    return 1 + piecesHeld / kPiecesPerBoss + (hasExtra ? 1 : 0);
}

int64_t BossRecovery(int64_t maxHP) {
    // The floor of 1 lets a boss with very few HP recover too.
    return std::max<int64_t>(1, ToInt64(kBossRecoveryShare * static_cast<float>(maxHP)));
}

int64_t LevelKeepingUp(int heroLevel, int superRebirths) {
    return heroLevel + kLevelsPerSuperRebirth * superRebirths;
}

}  // namespace vask
