#pragma once

#include "base/Ref.h"
#include "base/math/Vec2.h"

namespace vask {

class TakeDamage;
struct BattleStatus;

/// Whom a shot would hit. It lets go of a fighter who is destroyed.
class ShotTarget {
public:
    /// Null for nobody.
    void Set(TakeDamage* target);

    /// Counts a frame off, and tells whether it is time to choose anew. The first frame always is.
    bool IsSeekDue(float deltaTime);

    /// Strikes the fighter if it is within reach of the point, and tells whether it did.
    bool TryHit(Vec2 from, float hitRadiusSqr, const BattleStatus& attacker) const;

private:
    static constexpr float seekInterval = 0.2f;

    Ref<TakeDamage> targetTD;
    float seekTimer = 0;
};

}  // namespace vask
