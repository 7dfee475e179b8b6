/*
 * Keeps the pet's HP in step with the life store and the HP bar, and times its attacks.
 * `PetStatusInit` builds the stats before anything else may use them. `Step` charges the action
 * bar while the move manager reports a target in reach, then strikes or shoots. Hits come in
 * through `TakeNormalDamage`, pass to `DamageResult` and may end in `Die`.
 */
#include "field/pet/PetStatusManager.h"

#include "engine/render/WorldBar.h"
#include "field/FieldResources.h"
#include "field/effects/EffectCanvas.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/Pet.h"
#include "field/pet/PetLifeStateStore.h"
#include "field/pet/PetMoveManager.h"
#include "field/shots/Bullet.h"
#include "model/combat/CalcMaster.h"
#include "model/pet/PetLevelSystem.h"
#include "model/save/Current.h"
#include "model/table/EnemyCharacter.h"
#include "shell/Shell.h"

namespace vask {

void PetStatusManager::PetStatusInit() {
    const int number = pet->GetSaveNumber();
    const int rebirths = CurrentSlot().enemySaveDataList[static_cast<size_t>(number)].sengiCount;
    bs = pet->enemyCharacter->MakePetStatus(PetLevelSystem(number).level(), rebirths);
    bs.SetMaxHP();

    const PetLifeStateStore::State life = PetLifeStateStore::Instance->GetOrDefault(number);
    isDead_ = life.isDead;
    // The store yields HP out of a maximum, so `bs` must be built by now.
    bs._hp = life.HpOutOf(bs.maxHP);
    SetHpSlider();
    // A pet that was dead already tells its listeners so, but without the sound and fall of `Die`.
    if (isDead_) pet->died.Emit();
}

void PetStatusManager::SetMaxHp() {
    if (isDead_) return;
    bs.SetMaxHP();
    PetLifeStateStore::Instance->HealToFull(pet->GetSaveNumber());
    SetHpSlider();
}

void PetStatusManager::SetHpSlider() {
    // A pet with 30 of 120 HP sets the bar to 0.25.
    hpSlider->value = static_cast<float>(bs.hp()) / static_cast<float>(bs.maxHP);
    pet->hpChanged.Emit(bs);
}

void PetStatusManager::Step() {
    if (Hero::Instance->heroStatusManager->bs.hp() <= 0 || !pet->moveManager->isAtkEnable()) {
        timer_.Rest(*actionBar);
    } else if (timer_.Charge(*actionBar, bs.actionTime) && !pet->RunBehaviors() && pet->targetEnemy) {
        Attack();
    }
}

void PetStatusManager::Attack() {
    Enemy& target = *pet->targetEnemy;
    const Vec2 aim = target.object().position();
    pet->moveManager->Lunge(aim);
    if (pet->enemyCharacter->IsShooter()) {
        if (Bullet* shot = FieldResources::GetBullet(FieldResources::kPetBullet)) {
            shot->Init(false, bs, pet->damagePos->position(), aim);
        }
        // Dropped even when no bullet was to be had. Until a new target is set, the pet idles and
        // its bar rests.
        pet->targetEnemy = nullptr;
    } else {
        // A copy, because a kill may raise this pet's level and replace its stats before the hit is over.
        target.statusManger->TakeNormalDamage(BattleStatus(bs));
    }
}

void PetStatusManager::TakeNormalDamage(const BattleStatus& attacker) {
    if (isDead_) return;
    const vask::DamageResult dr = CalcMaster::CalcNormalDamage(bs, attacker);
    EffectCanvas& effects = *EffectCanvas::Instance;
    if (dr.isDodged) {
        effects.ShowMissText(pet->damagePos->position());
        return;
    }
    effects.DamageEffect(*pet->characterImage);
    effects.ShowDamageText(pet->damagePos->position(), dr.damage, dr.damageCount);
    DamageResult(dr);
}

void PetStatusManager::DamageResult(const vask::DamageResult& dr) {
    if (isDead_ || dr.damage <= 0) return;
    bs.AddHP(-dr.Total());
    // Set before `SetHpSlider` emits `hpChanged`, so that listeners who ask `IsDead` get the new
    // answer.
    isDead_ = bs.hp() <= 0;
    PetLifeStateStore::Instance->SetHp(pet->GetSaveNumber(), bs.hp(), bs.maxHP);
    SetHpSlider();
    if (isDead_) {
        Die();
    } else {
        Play(BattleSound::Hit);
    }
}

void PetStatusManager::Die() {
    pet->died.Emit();
    Play(BattleSound::Dismiss);
    pet->Fall();
}

}  // namespace vask
