#pragma once

#include "base/Global.h"

namespace vask {

/// What the field needs to know of the map in play. `MapMaster` sets it as the map starts.
struct CurrentMap {
    static inline Global<int> bgmNumber{0};             ///< The map's own tune, to come back to after a boss's.
    static inline Global<int> currentMapDeathCount{0};  ///< Counted by the drops of slain enemies.
};

}  // namespace vask
