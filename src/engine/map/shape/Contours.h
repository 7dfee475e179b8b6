#pragma once

#include <vector>

#include "engine/map/shape/DistanceField.h"

namespace vask {

/// The outlines of a field's region as closed shapes, with no more corners than keep them within `tolerance` of it.
std::vector<Shape> TraceContours(DistanceField field, float tolerance);

}  // namespace vask
