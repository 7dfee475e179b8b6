/*
 * Runs an enemy's side of a fight, from its status to its death. Each frame OnUpdate charges the
 * action bar while the enemy is hostile and has somebody in reach, and a full charge leads to
 * AtkSelect, which strikes directly or fires a bullet. Normal and magic hits show their effects
 * and then meet in DamageResult, which takes the HP and settles the kill. Once isDead is set,
 * further hits are ignored until EnemyStatusInit clears it.
 */
#include "field/enemy/EnemyStatusManager.h"

#include "base/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldBar.h"
#include "field/FieldResources.h"
#include "field/HochiMode.h"
#include "field/NearestChara.h"
#include "field/effects/EffectCanvas.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyKill.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroStatusManager.h"
#include "field/shots/Bullet.h"
#include "model/combat/CalcMaster.h"
#include "model/combat/HitRules.h"
#include "model/combat/KillRewards.h"
#include "model/table/EnemyCharacter.h"
#include "shell/Shell.h"

namespace vask {

void EnemyStatusManager::EnemyStatusInit(int64_t level) {
    enemy = object().Get<Enemy>();
    isOverKilled = false;
    isDead = false;
    EnemyStatusAddLevel(level);
}

// Builds the status afresh from the species instead of adding to bs, so `level` is the level to
// have, not a number of levels to gain.
void EnemyStatusManager::EnemyStatusAddLevel(int64_t level) {
    bs = enemy->enemyCharacter->MakeEnemyStatus(level);
    addLevelExp = KillExp(*enemy->enemyCharacter, level);
    enemy->SetEnemyLevelText(level);
    UpdateHpUi();
}

void EnemyStatusManager::UpdateHpUi() {
    hpSlider->value = static_cast<float>(bs.hp()) / static_cast<float>(bs.maxHP);
}

bool EnemyStatusManager::CheckAtkBool() const {
    return IsHostile(*enemy->enemyCharacter, !GetFullHpBool());
}

// Compares squares, which spares a root: with a reach of 3 the squared distance must be below 9,
// and exactly 9 is out of reach.
bool EnemyStatusManager::CheckHeroOrPetAtkHani() const {
    const EnemyMoveManager& move = *enemy->moveManager;
    return FindNearestChara(move.position()).squaredDistance < move.atkHani * move.atkHani;
}

float EnemyStatusManager::GetPetGetRate(const EnemyCharacter& species) {
    return HeroModifierHub::ApplyCaptureChanceS(BaseCaptureChance(species));
}

void EnemyStatusManager::OnUpdate() {
    if (IsFrozen() || bs.hp() <= 0 || !Hero::Instance) return;

    const BattleStatus& hero = Hero::Instance->heroStatusManager->bs;
    // Rest keeps the charge, so an enemy that loses its target 2 seconds into a 3 second wind-up
    // needs only a little over 1 more when it finds one again.
    if (hero.hp() <= 0 || !CheckAtkBool() || !CheckHeroOrPetAtkHani()) {
        timer.Rest(*actionBar);
        return;
    }
    const int64_t spd = bs.stat(StatusType::SPD);
    // Worked out every frame, so a change in either one's speed counts in the middle of a charge.
    bs.actionTime =
        CalcMaster::CalcEnemyActionTimeWithHero(CalcMaster::CalcActionTime(spd), spd, hero.stat(StatusType::SPD));
    if (timer.Charge(*actionBar, bs.actionTime)) AtkSelect();
}

void EnemyStatusManager::AtkSelect() {
    Walker& walker = enemy->moveManager->walker;
    const NearChara target = FindNearestChara(walker.position());
    walker.Face(target.position);
    walker.Lunge(target.position);

    const EnemyCharacter& species = *enemy->enemyCharacter;
    if (!species.IsShooter()) {
        target.chara->TakeNormalDamage(bs);
    } else if (Bullet* bullet = FieldResources::GetBullet(species.Attribute)) {
        bullet->Init(true, bs, enemy->damagePos->position(), target.position);
    }
}

void EnemyStatusManager::TakeNormalDamage(const BattleStatus& attacker) {
    if (isDead) return;
    EffectCanvas& effects = *EffectCanvas::Instance;
    const Vec2 at = enemy->damagePos->position();

    vask::DamageResult dr = CalcMaster::CalcNormalDamage(bs, attacker);
    if (dr.isDodged) {
        effects.ShowMissText(at);
        return;
    }
    // Rolled only for a hit that was not dodged, and applied before the text is shown, so that the
    // number on the screen and the HP taken agree.
    const bool isCritical =
        GameRandom::Get().Chance(CriticalChance(attacker.stat(StatusType::LUK), bs.stat(StatusType::LUK)));
    if (isCritical) dr.damage = CriticalDamage(dr.damage);

    // The mode drops only sound and effects; the damage below applies all the same.
    if (!HochiMode::isHochi) {
        ShowHit();
        effects.ShowAtkEffect(at);
        if (isCritical) {
            effects.ShowCriticalDamageText(at, dr.damage, dr.damageCount);
        } else {
            effects.ShowDamageText(at, dr.damage, dr.damageCount);
        }
    }
    DamageResult(dr);
}

void EnemyStatusManager::TakeMagicDamage(const MagicData& md, const BattleStatus& attacker) {
    if (isDead) return;
    // Comes before the resistance is looked at, so magic that the species resists still gets its
    // answer.
    enemy->moveManager->NotifyHeroDamaged();

    constexpr vask::DamageResult kResisted{.damageCount = 1, .isMagic = true};
    const auto dr = enemy->enemyCharacter->IsNoMagic == 1 ? kResisted : CalcMaster::CalcMagicDamage(md, bs, attacker);
    ShowHit();
    EffectCanvas::Instance->ShowDamageText(enemy->damagePos->position(), dr.damage, dr.damageCount);
    DamageResult(dr);
}

void EnemyStatusManager::ShowHit() {
    Play(BattleSound::Hit);
    EffectCanvas::Instance->DamageEffect(*enemy->enemyImage);
}

void EnemyStatusManager::DamageResult(const vask::DamageResult& dr) {
    if (isDead) return;
    // Has to be asked before the HP falls, and before the exit below, so a hit without damage also
    // draws attention while the HP is full.
    if (GetFullHpBool()) enemy->ShowAttention();
    if (dr.damage <= 0) return;

    // Judged by dr.damage, whereas the HP loses dr.Total().
    if (IsOverKill(dr.damage, bs.maxHP)) RollOverKill();
    RecordDamage(dr);
    bs.AddHP(-dr.Total());
    UpdateHpUi();
    if (bs.hp() > 0) return;

    // Set before the kill is settled, so that a hit arriving in the course of it turns back at the
    // top and cannot settle it twice.
    isDead = true;
    SettleKill(*enemy);
}

void EnemyStatusManager::RollOverKill() {
    if (!HochiMode::isHochi) EffectCanvas::Instance->ShowOverKillDamageText(enemy->damagePos->position());
    isOverKilled = GameRandom::Get().Chance(OverKillDropChance(bs.maxHP));
}

}  // namespace vask
