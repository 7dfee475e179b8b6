#pragma once

#include <span>
#include <vector>

#include "base/Fields.h"
#include "engine/map/ground/GroundLook.h"
#include "engine/map/shape/Shape.h"

namespace vask {

/// Where one kind of ground lies.
struct GroundLayer {
    GroundLook look;
    Region region;

    FIELDS(look, region)
};

/// A picture that lies flat on the ground, such as a rug.
struct GroundDecal {
    Sprite sprite;
    Vec2 position;  ///< Of its pivot.

    FIELDS(sprite, position)
};

/// All of a map that never moves and that nobody can walk behind, in map pixels.
struct GroundPlan {
    Vec2 size;
    std::vector<GroundLayer> layers;  ///< Each covers those before it.
    std::vector<GroundDecal> decals;
    std::vector<Rect> shadows;  ///< The boxes of ellipses.

    FIELDS(size, layers, decals, shadows)
};

/// Whether a layer shows at a point and for `margin` around it.
bool IsShowing(std::span<const GroundLayer> layers, size_t index, Vec2 point, float margin);

/// The outlines of the solid ground that shows. Whatever is laid over solid ground, a bridge say, opens a way.
std::vector<Shape> TraceSolidGround(std::span<const GroundLayer> layers, Vec2 mapSize);

}  // namespace vask
