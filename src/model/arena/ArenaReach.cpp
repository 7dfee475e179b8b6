#include "model/arena/ArenaReach.h"

#include "model/table/EnemyCharacter.h"

namespace vask {
namespace {

constexpr float kHalfOfMeanSide = 0.25f;  ///< Of the sum of width and height.
constexpr float kBodyMargin = 0.5f;
constexpr float kReach = 1.1f;  ///< Of the body's radius.

}  // namespace

float ArenaBodyRadius(Vec2 bodySize) {
    return (bodySize.x + bodySize.y) * kHalfOfMeanSide + kBodyMargin;
}

float ArenaStopDistance(const EnemyCharacter& species, Vec2 bodySize, float share) {
    const float range = species.IsShooter() ? species.BulletHani : kReach * ArenaBodyRadius(bodySize);
    return range * share;
}

}  // namespace vask
