#pragma once

#include <span>

namespace vask {

/// How many kills one kill counts for. Each piece of the material adds a tenth, a remainder being left to chance.
int RollKillCredit();

/// Credits one kill to each of these accessories in the current slot. True when any of them gained a level.
bool CreditKill(std::span<const int> accessories);

}  // namespace vask
