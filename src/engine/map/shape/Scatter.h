#pragma once

#include <vector>

#include "base/math/Random.h"
#include "engine/map/shape/Shape.h"

namespace vask {

/// Points along a shape's outline from end to end, evenly apart and as near to `spacing` as will fit.
std::vector<Vec2> PointsAlong(const Shape& shape, float spacing);

/// Points all over an area, about `spacing` apart: a honeycomb, shaken until it looks grown rather than planted.
std::vector<Vec2> PointsOver(const Rect& area, float spacing, Random& random);

}  // namespace vask
