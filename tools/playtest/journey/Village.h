#pragma once

#include "base/Result.h"
#include "playtest/journey/Journey.h"

namespace vask {

class Driver;

/// Whether the purse now holds enough for the weapon that is wanted, or else for all of the armour.
bool IsShoppingDue();

/// The round of the village: the smith, the tailor, the herbalist and the scholar, and a new accessory slot. A
/// newcomer only buys what the smith and the tailor offer him.
Status DoVillageRound(Driver& driver, Player player);

}  // namespace vask
