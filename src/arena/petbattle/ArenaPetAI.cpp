/*
 * Drives one pet during a battle. Init works out speed and stopping distance once from the species
 * and body size; each update then picks the nearest foe from the spawner's list of the living and
 * engages it.
 */
#include "arena/petbattle/ArenaPetAI.h"

#include "arena/petbattle/ArenaPetSpawner.h"
#include "arena/petbattle/ArenaPetStatusManager.h"
#include "arena/petbattle/ArenaPetUnit.h"
#include "model/combat/MoveTuning.h"
#include "model/table/EnemyCharacter.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kStopShare = 0.7f;  ///< Of its reach.

}  // namespace

void ArenaPetAI::Init(ArenaPetUnit& owner) {
    self = owner;
    const EnemyCharacter& species = *owner.enemyCharacter;
    currentMove = owner.WalkingSpeed();
    // The pet halts well inside its reach: a reach of 2 units gives a stop at 1.4.
    stopDist = kStopShare * MoveTuning::AttackRange(species, MoveTuning::BodyRadius(owner.BodySize()), currentMove);
}

Fighter* ArenaPetAI::FindNearestEnemy() const {
    return self->NearestFoe(self->parentSpawner->LiveList);
}

void ArenaPetAI::OnUpdate() {
    if (!self || self->IsDead() || !self->parentSpawner->isBattleRunning || IsFrozen()) return;
    if (Fighter* foe = FindNearestEnemy()) self->Engage(*foe, self->status->bs, currentMove, stopDist);
}

}  // namespace vask
