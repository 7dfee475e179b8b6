#pragma once

#include "base/Result.h"

namespace vask {

class Driver;

/// Does in the menus whatever has become worth doing: spends stat points, wears better equipment, fills the first
/// accessory and magic slots and summons the pets.
Status RunErrands(Driver& driver);

}  // namespace vask
