/*
 * Keeps a pet's battle stats and turns hits into damage and death. The unit passes hits to
 * TakeNormalDamage, and at zero HP Die reports to the spawner, which may end the battle.
 */
#include "arena/petbattle/ArenaPetStatusManager.h"

#include "arena/petbattle/ArenaPetSpawner.h"
#include "arena/petbattle/ArenaPetUnit.h"
#include "engine/render/SpriteRenderer.h"
#include "field/effects/EffectCanvas.h"
#include "model/petbattle/PetFightRules.h"

namespace vask {

void ArenaPetStatusManager::Init(ArenaPetUnit& owner, const PetBattleUnitData& data) {
    unit = owner;
    bs = PetFightRules::StartingStatus(data);
    RefreshHpUi();
}

void ArenaPetStatusManager::RefreshHpUi() {
    unit->ShowHp(bs);
}

void ArenaPetStatusManager::TakeNormalDamage(const BattleStatus& attacker) {
    if (IsDead || !unit->parentSpawner->isBattleRunning) return;
    unit->SufferAttack(bs, attacker, BattleSound::Hit);
    if (bs.hp() <= 0) Die();
}

void ArenaPetStatusManager::Die() {
    // Set before the spawner is told, so that further hits are turned away and Die runs once.
    IsDead = true;
    unit->DisableCanvas();
    unit->parentSpawner->NotifyDeath(*unit);
    EffectCanvas::Instance->EnemyDeathEffect(*unit->body, object());
}

}  // namespace vask
