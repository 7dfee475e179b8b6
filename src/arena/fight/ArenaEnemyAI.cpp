#include "arena/fight/ArenaEnemyAI.h"

#include "arena/fight/ArenaEnemy.h"
#include "arena/fight/ArenaSpawner.h"
#include "model/table/EnemyCharacter.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kReach = 1.1f;  ///< Of the body's radius.

}  // namespace

void ArenaEnemyAI::Init(ArenaEnemy& owner) {
    self = owner;
    owner.ShowHp(owner.abs);
    const EnemyCharacter& species = *owner.enemyCharacter;
    const float atkHani = species.IsShooter() ? species.BulletHani : kReach * GetBodyRadius(owner);
    stopDist = atkHani * stopDistMult;
    currentMove = owner.WalkingSpeed();
}

float ArenaEnemyAI::GetBodyRadius(const ArenaEnemy& fighter) {
    const Vec2 size = fighter.BodySize();
    return (size.x + size.y) * 0.25f + 0.5f;
}

void ArenaEnemyAI::OnUpdate() {
    if (IsFrozen() || !self || self->IsDead()) return;
    if (Fighter* foe = self->NearestFoe(self->parentSpawner->LiveList())) {
        self->Engage(*foe, self->abs, currentMove, stopDist);
    }
}

}  // namespace vask
