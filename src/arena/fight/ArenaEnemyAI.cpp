/*
 * Steers one arena monster: each update it picks the nearest foe from the spawner's live list and
 * lets Engage do the rest. Init must follow Dress, whose species and sprite set the stopping
 * distance.
 */
#include "arena/fight/ArenaEnemyAI.h"

#include "arena/fight/ArenaEnemy.h"
#include "arena/fight/ArenaSpawner.h"
#include "model/arena/ArenaReach.h"
#include "shell/Shell.h"

namespace vask {

void ArenaEnemyAI::Init(ArenaEnemy& owner) {
    self = owner;
    owner.ShowHp(owner.abs);
    stopDist = ArenaStopDistance(*owner.enemyCharacter, owner.BodySize(), stopDistMult);
    currentMove = owner.WalkingSpeed();
}

void ArenaEnemyAI::OnUpdate() {
    if (IsFrozen() || !self || self->IsDead()) return;
    if (Fighter* foe = self->NearestFoe(self->parentSpawner->LiveList())) {
        self->Engage(*foe, self->abs, currentMove, stopDist);
    }
}

}  // namespace vask
