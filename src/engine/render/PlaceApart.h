#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/math/Rect.h"

namespace vask {

/// A box, such as a name over a crowd, that wants a place of its own near where it stands.
struct Claim {
    Rect box;
    int precedence = 0;        ///< The higher is placed first.
    float remoteness = 0;      ///< Among equals, the lower is placed first.
    float drop = 0;            ///< How far it may go down to come out from under a blocked part.
    std::optional<Vec2> last;  ///< Where it was moved to last time: tried first, if still allowed, so as not to flit.
};

/// How far to move each box, y up, so that none lies on another or on a blocked part. A box goes no further from its
/// place than a line up or a quarter of itself aside (or down by its `drop`, out of a blocked part), so that it is seen
/// to belong where it stands; one that finds no room there is left out, and gets none.
std::vector<std::optional<Vec2>> PlaceApart(std::span<const Claim> claims, std::span<const Rect> blocked, float gap);

}  // namespace vask
