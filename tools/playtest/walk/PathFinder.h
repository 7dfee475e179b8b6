#pragma once

#include <optional>
#include <vector>

#include "base/math/Vec2.h"

namespace vask {

/// A round figure that wants to get somewhere on the current map.
struct PathQuery {
    Vec2 from;
    Vec2 to;
    float radius = 0.5f;  ///< The room that it needs.
    float reach = 0.5f;   ///< How near is near enough.
};

/// The corners of a short way round the walls, without its start; nothing when there is no way.
/// It keeps out of every exit but one that it starts or ends in.
std::optional<std::vector<Vec2>> FindPath(const PathQuery& query);

}  // namespace vask
