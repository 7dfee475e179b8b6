#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/math/Vec2.h"

namespace vask {

class Driver;

/// Steers the hero by the joystick, round the walls, until he is within `reach` of a point of the world.
/// A change of map or a window that stops the game ends the walk early, and is no failure: it may be the purpose.
/// So does `shouldStop`, which is asked before each frame.
Status WalkTo(Driver& driver, Vec2 goal, float reach = 0.5f, const std::function<bool()>& shouldStop = {});

/// The same, to the map's object of that name, such as an exit. A person or a solid thing is bumped into.
Status WalkTo(Driver& driver, std::string_view objectName);

/// The way that the hero would take; nothing when there is none.
std::optional<std::vector<Vec2>> FindHeroPath(Vec2 goal, float reach = 0.5f);

}  // namespace vask
