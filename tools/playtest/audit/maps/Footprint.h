#pragma once

#include <vector>

#include "base/math/Vec2.h"

namespace vask {

class Collider;

/// The ground that a collider covers. Unlike the physics, it needs no running scene.
struct Footprint {
    std::vector<Vec2> outline;  ///< In the world. One point for a circle; a closed one ends as it begins.
    float radius = 0;           ///< How far it reaches beyond the outline.
    bool isFilled = false;

    static Footprint Of(const Collider& collider);
    static Footprint Disc(Vec2 centre, float radius) { return {{centre}, radius}; }

    /// Whether it reaches into a circle.
    bool Touches(Vec2 centre, float reach) const;

    /// Its outline as single strokes, each of which is quick to ask.
    std::vector<Footprint> Strokes() const;
};

}  // namespace vask
