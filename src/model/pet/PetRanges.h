#pragma once

#include "base/math/Vec2.h"

namespace vask {

struct BattleStatus;
struct EnemyCharacter;

/// How fast a pet walks in the field and how far it reaches, in units.
struct PetRanges {
    float currentMove = 0;       ///< Its speed.
    float moveHani = 0;          ///< How far it wanders.
    float damageHani = 0;        ///< The radius of its body.
    float atkHani = 0;           ///< How far it strikes or shoots.
    float searchHani = 0;        ///< How far it sees enemies.
    float approachStopHani = 0;  ///< How near a chase takes it.
    float hanaresugiHani = 0;    ///< The leash: how far from the hero it turns back.

    /// Draws the stop distance, so that pets on one target do not stand on one spot.
    static PetRanges Roll(const EnemyCharacter& species, const BattleStatus& status, Vec2 bodySize);
};

}  // namespace vask
