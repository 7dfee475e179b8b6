#pragma once

#include "base/Result.h"

namespace vask {

class Driver;

/// Does in the menus whatever has become worth doing: spends stat points, upgrades what is worn, changes to better
/// equipment, accessories and magic, and summons the pets.
Status RunErrands(Driver& driver);

}  // namespace vask
