#pragma once

#include <array>
#include <vector>

#include "base/math/Vec2.h"

namespace vask {

using Triangle = std::array<Vec2, 3>;

/// Cuts a polygon of either winding into triangles. Yields none when it has no area or is too tangled to cut.
std::vector<Triangle> Triangulate(std::vector<Vec2> corners);

}  // namespace vask
