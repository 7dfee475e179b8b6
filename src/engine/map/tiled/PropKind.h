#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace vask {

/// A kind of scenery, such as a tree, or a mix of kinds. Lengths are in map pixels.
struct PropKind {
    Sprite sprite;
    Vec2 shadow;     ///< The size of the ellipse beneath it.
    Vec2 footprint;  ///< The size of what blocks the way, from its foot upwards.
    float spacing = 96;
    bool isFlat = false;           ///< It is painted into the ground.
    std::vector<std::string> mix;  ///< The kinds to choose from, in place of a sprite.

    FIELDS(sprite, shadow, footprint, spacing, isFlat, mix)
};

}  // namespace vask
