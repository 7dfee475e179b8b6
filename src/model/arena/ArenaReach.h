#pragma once

#include "base/math/Vec2.h"

// How close an arena monster comes before it strikes.

namespace vask {

struct EnemyCharacter;

/// The radius of a body of that size, in units.
float ArenaBodyRadius(Vec2 bodySize);

/// A shooter's range, or a little beyond the body of one that strikes by hand; `share` of it is where it stops.
float ArenaStopDistance(const EnemyCharacter& species, Vec2 bodySize, float share);

}  // namespace vask
