/*
 * Derives an enemy's distances from its sprite size and `Mov`. Speed and body radius come first,
 * the attack range follows from them, and the search and stop distances from the attack range.
 */
#include "model/combat/MoveTuning.h"

#include <algorithm>

#include "base/math/Random.h"
#include "model/combat/CalcMaster.h"
#include "model/table/EnemyCharacter.h"

namespace vask {

float MoveTuning::BodyRadius(Vec2 spriteSize) {
    return (spriteSize.x + spriteSize.y) * 0.25f + 2;
}

float MoveTuning::WalkSpeed(int mov) {
    return CalcMaster::GetMoveSpeed(static_cast<float>(mov)) * 0.5f;
}

float MoveTuning::WanderRadius(float speed) {
    // Speed 0 must not leave the base of 3 units, or a motionless species would get a wander
    // radius.
    return speed == 0 ? 0 : defaultMoveHani + speed / 7.5f;
}

float MoveTuning::AttackRange(const EnemyCharacter& species, float bodyRadius, float speed) {
    // A body of radius 10 at speed 5 reaches 11 + 1 = 12 units.
    return species.IsShooter() ? species.BulletHani : bodyRadius * addAtkHaniRate + std::max(0.0f, speed / 5);
}

float MoveTuning::DrawStopDistance(float atkHani) {
    return GameRandom::Get().Range(0.4f * atkHani, 0.7f * atkHani);
}

EnemyRanges EnemyRanges::Draw(const EnemyCharacter& species, Vec2 spriteSize) {
    const float speed = MoveTuning::WalkSpeed(species.Mov);
    const float body = MoveTuning::BodyRadius(spriteSize);
    const float reach = MoveTuning::AttackRange(species, body, speed);
    // Shooters and motionless species search exactly as far as they attack.
    const bool looksFurther = !species.IsShooter() && speed != 0;
    return {.moveHani = MoveTuning::WanderRadius(speed),
            .damageHani = body,
            .atkHani = reach,
            .searchHani = looksFurther ? reach * MoveTuning::addAtkSearchRate : reach,
            .approachStopHani = MoveTuning::DrawStopDistance(reach)};
}

}  // namespace vask
