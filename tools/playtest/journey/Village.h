#pragma once

#include "base/Result.h"

namespace vask {

class Driver;

/// Whether the purse now holds enough for the weapon that is wanted, or else for all of the armour.
bool IsShoppingDue();

/// The round of the village: the smith, the tailor, the herbalist and the scholar, and a new accessory slot.
Status DoVillageRound(Driver& driver);

}  // namespace vask
