#pragma once

#include <span>
#include <vector>

#include "base/math/Rect.h"

namespace vask {

/// How far to raise each box, y up, so that no two overlap: the lowest keeps its place and each one above it climbs
/// just clear of those placed before it, leaving `gap` between. Names over a crowd read one above the other so.
std::vector<float> LiftsApart(std::span<const Rect> boxes, float gap);

}  // namespace vask
