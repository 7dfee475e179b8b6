#pragma once

#include <vector>

#include "base/math/Vec2.h"

class b2Body;
class b2Fixture;

namespace vask {

class Collider;

/// Gives a Box2D body, whose origin lies at a world position, the pieces that make up a collider's shape.
/// A shape that is malformed is logged; one that is merely scaled down to nothing yields no pieces.
std::vector<b2Fixture*> AddFixtures(b2Body& body, Vec2 origin, const Collider& collider);

}  // namespace vask
