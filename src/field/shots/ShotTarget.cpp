/*
 * Holds one possible victim, paces the search for it and measures the distance to it.
 */
#include "field/shots/ShotTarget.h"

#include "engine/scene/SceneObject.h"
#include "field/TakeDamage.h"

namespace vask {

void ShotTarget::Set(TakeDamage* target) {
    targetTD = target;
}

bool ShotTarget::IsSeekDue(float deltaTime) {
    seekTimer -= deltaTime;
    if (seekTimer > 0) return false;
    // The overshoot is dropped, so frames of 0.15 seconds give a search every 0.3 seconds, not
    // every 0.2.
    seekTimer = seekInterval;
    return true;
}

bool ShotTarget::TryHit(Vec2 from, float hitRadiusSqr, const BattleStatus& attacker) const {
    if (!targetTD || SquaredDistance(targetTD->GetTransform().position(), from) > hitRadiusSqr) return false;
    targetTD->TakeNormalDamage(attacker);
    return true;
}

}  // namespace vask
