#pragma once

#include "base/math/Vec2.h"

namespace vask {

struct EnemyCharacter;

/// The ranges and pacing that enemies, pets and pet-battle fighters share. Lengths are in world units.
struct MoveTuning {
    static constexpr float defaultMoveHani = 3.0f;        ///< The wander radius before speed adds to it.
    static constexpr float addAtkHaniRate = 1.1f;         ///< Attack range to body radius.
    static constexpr float addAtkSearchRate = 1.25f;      ///< Search range to attack range.
    static constexpr float moveInterval = 2.0f;           ///< Seconds between two legs of a wander.
    static constexpr float approachIntervalRate = 0.15f;  ///< The pause before a chase to `moveInterval`.
    static constexpr float randomRate = 0.9f;             ///< Wander speed to full speed.

    static constexpr float kChasePause = moveInterval * approachIntervalRate;

    /// From the size of the character's sprite.
    static float BodyRadius(Vec2 spriteSize);
    /// Units a second, from a species' `Mov`.
    static float WalkSpeed(int mov);
    static float WanderRadius(float speed);
    /// How far an enemy or a pet-battle fighter reaches: with its shots if it has any, else with its body.
    static float AttackRange(const EnemyCharacter& species, float bodyRadius, float speed);
    /// Where a chase ends. It is drawn so that a crowd does not line up on one circle.
    static float DrawStopDistance(float atkHani);
};

/// How far one enemy goes, sees and reaches.
struct EnemyRanges {
    float moveHani = 0;    ///< Wander radius.
    float damageHani = 0;  ///< Body radius.
    float atkHani = 0;
    float searchHani = 0;
    float approachStopHani = 0;

    static EnemyRanges Draw(const EnemyCharacter& species, Vec2 spriteSize);
};

}  // namespace vask
