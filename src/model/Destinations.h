#pragma once

#include "model/TravelRules.h"

// Where the rules, rather than a map's exit, send the hero. The audit holds the maps to these.

namespace vask {

/// After the endless dungeon's last floor.
inline constexpr Destination kCaveMouth{"Island", 1};
/// When a walking budget is spent.
inline constexpr Destination kWayBackFromWalk{"Map08_2", 3};
inline constexpr Destination kManorAttic{"Map05_2EX"};

}  // namespace vask
