#pragma once

#include "base/math/Vec2.h"

namespace vask {

class Walker;

/// What a monster does with nobody to fight: it rests, strolls to some point near its home, and rests again.
struct Wander {
    float moveTimer = 0;
    bool isMoving = false;
    Vec2 nextPos;

    /// One frame of it, in the square that reaches `radius` from `home`. Without a radius the monster stands.
    void RandomWalk(Walker& walker, Vec2 home, float radius, float fullSpeed);
};

}  // namespace vask
