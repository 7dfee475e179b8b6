#pragma once

#include <string_view>

#include "base/Result.h"
#include "base/math/Vec2.h"

namespace vask {

class Driver;
class DirectedExit;
class TreasureBox;

/// Walks, but stops as soon as the hero has to fight or has fallen.
Status Advance(Driver& driver, Vec2 goal, float reach = 0.5f);

/// The way deeper into the region whose maps' names begin so; null on its last map.
const DirectedExit* FindExitOnward(std::string_view region);
/// Null at home.
const DirectedExit* FindExitHomeward();
Status TakeExit(Driver& driver, const DirectedExit& exit);

/// The nearest shut chest that can be reached and that no monsters above that level guard; null if there is none.
const TreasureBox* FindChest(int64_t safeLevel);

/// Flees to the nearest healing spring.
Status VisitSpring(Driver& driver);

}  // namespace vask
