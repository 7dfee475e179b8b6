#pragma once

#include <cstdint>

// What the chests hold that are filled as a map starts.

namespace vask {

/// A find of arena coins.
struct CoinFind {
    int amount = 0;
    bool isRare = false;
    bool isJackpot = false;
};

/// A handful, or now and then a fortune if `canWinBig`.
CoinFind DrawCoinFind(bool canWinBig);

/// The gift that makes up for so many failed upgrades.
int ApologyAmount(int64_t failedUpgrades);

}  // namespace vask
