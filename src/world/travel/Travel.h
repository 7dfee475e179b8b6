#pragma once

#include "model/TravelRules.h"

namespace vask {

/// Leaves the map for that entry of another.
void TravelTo(Destination destination);

/// Whether the hero has that story rank. If not, the message window says which rank it takes.
bool PassesRankCheck(int rank);

}  // namespace vask
