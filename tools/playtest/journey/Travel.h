#pragma once

#include <string_view>

#include "base/Result.h"
#include "base/math/Vec2.h"

namespace vask {

class Driver;
class DirectedExit;
class TreasureBox;

/// The number of the story region that a scene belongs to; 0 for any other scene, and for a region's hidden maps.
int RegionOf(std::string_view scene);

/// The way to the next map of the road, as far as that region; null on its last map.
const DirectedExit* FindExitOnward(int region);
/// Whether the village's portal would take the hero anywhere.
bool IsPortalOpen();
/// From the village to the furthest map on the travel list.
Status TakePortal(Driver& driver);
/// Lights a lantern, or without one runs for the next map on the way home.
Status HeadHome(Driver& driver);
/// Runs to a point, past any monsters. It stops for a tonic.
Status RunTo(Driver& driver, Vec2 goal);

/// From a chest's foot: clear of its body, and near enough to open it.
inline constexpr float kChestReach = 1.8f;

/// The nearest shut chest that can be reached and that no monsters above that level guard; null if there is none.
const TreasureBox* FindChest(int64_t safeLevel);

/// Flees to the nearest healing spring.
Status VisitSpring(Driver& driver);

}  // namespace vask
