/*
 * Draws the coins for a chest and works out the size of the gift for failed upgrades.
 */
#include "model/reward/ChestRules.h"

#include <algorithm>

#include "base/math/Random.h"
#include "base/math/Saturate.h"

namespace vask {

CoinFind DrawCoinFind(bool canWinBig) {
    constexpr int kFewest = 5;
    constexpr int kMost = 20;
    constexpr float kJackpotBelow = 0.005f;
    constexpr float kRareBelow = 0.08f;

    const int handful = GameRandom::Get().Range(kFewest, kMost + 1);
    // Both draws are made on every call, even when canWinBig is false.
    const float roll = GameRandom::Get().Value();
    // One roll serves both tests, so the narrower must come first: 0.003 gives 999, 0.05 gives 99,
    // and 0.5 the handful.
    if (canWinBig && roll < kJackpotBelow) return {.amount = 999, .isRare = true, .isJackpot = true};
    if (canWinBig && roll < kRareBelow) return {.amount = 99, .isRare = true};
    return {.amount = handful};
}

int ApologyAmount(int64_t failedUpgrades) {
    constexpr int kFailuresPerPiece = 333;
    // Whole division: 665 failures give 1 and 666 give 2. Fewer than 333, even none, still give 1.
    return std::max(1, ToInt32(failedUpgrades / kFailuresPerPiece));
}

}  // namespace vask
