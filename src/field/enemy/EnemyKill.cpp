/*
 * Settles one death in a fixed order. The enemy first leaves the lists of the hero and of its
 * area, then its record and body are dealt with, and the drops, the capture and the experience
 * follow. A boss also updates rank, music and respawn clock before the rewards and may trigger a
 * save after them. BossEnemyCreater reads the record changed here for its clock and its number of
 * bosses.
 */
#include "field/enemy/EnemyKill.h"

#include "base/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "field/CurrentMap.h"
#include "field/FieldResources.h"
#include "field/effects/EffectCanvas.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/AccessoryLevelingManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/PetParent.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/combat/BossProgress.h"
#include "model/combat/KillRewards.h"
#include "model/save/Current.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"

namespace vask {
namespace {

EnemySaveData& RecordOf(const Enemy& enemy) {
    return CurrentSlot().enemySaveDataList[enemy.saveNumber];
}

// DeleteEnemy raises OnEnemyDeleted, so its listeners run before the death count rises and before
// any reward is paid. An enemy without an area skips that step.
void LeaveFight(Enemy& enemy) {
    Hero& hero = *Hero::Instance;
    hero.DeletePetTargetEnemy(enemy);
    hero.heroStatusManager->DeleteHitEnemyList(enemy);
    hero.heroStatusManager->DeleteMagicHaniEnemyList(enemy);
    if (enemy.parentCreater) enemy.parentCreater->DeleteEnemy(enemy);
}

void RemoveBody(Enemy& enemy) {
    if (!CurrentSlot().isEffect) {
        Destroy(enemy.object());
    } else if (enemy.isBoss) {
        EffectCanvas::Instance->BossDeathEffect(enemy, enemy.object());
    } else {
        EffectCanvas::Instance->EnemyDeathEffect(*enemy.enemyImage, enemy.object());
    }
}

void AnnounceRank(const EnemyCharacter& boss) {
    Play(LongSound::RankUp);
    ShowMessage(
        LocalizationManager::GetCommon("ランクボス初撃破", boss.enemyName(), ResourcesMaster::GetRankName(boss.Rank)));
}

void SettleBoss(Enemy& boss) {
    const EnemyCharacter& species = *boss.enemyCharacter;
    ++CurrentSlot().kiroku.totalBossCount;
    RecordSpeedRun(species.Rank);
    if (RaiseStoryRank(species.Rank)) AnnounceRank(species);
    // The area's next look at the clock is counted from this defeat.
    if (boss.parentCreater) boss.parentCreater->SetTimerReset();
    // BossMusic does nothing once its boss is dead, so the map's tune has to be brought back here.
    Play(static_cast<Music>(*CurrentMap::bgmNumber));
    RecordOf(boss).beforeDeathTime = TimeStamper::Instance->GetNowTime();
}

void SaveFirstDefeat() {
    // The exchange sets the flag and yields its old value, so of three bosses in one wave only the
    // first to fall saves; the next arrival clears the flag.
    if (!std::exchange(*BossEnemyCreater::isBossDefeteSave, true)) SaveData::Save();
}

void CalcDropItem(const Enemy& enemy, Vec2 at) {
    const auto drops = RollDrops(*enemy.enemyCharacter, enemy.statusManger->isOverKilled,
                                 HeroModifierHub::GetCachedDropChance(), *CurrentMap::currentMapDeathCount);
    for (const MaterialDrop& drop : drops) FieldResources::CreateDropItem(drop.number, at, drop.amount);
}

void CalcDropGold(const Enemy& enemy, Vec2 at) {
    if (GameRandom::Get().Chance(kGoldDropChance)) FieldResources::CreateDropGold(enemy.enemyCharacter->Gold, at);
}

void CheckPet(const Enemy& enemy, Vec2 at) {
    if (!TryCapture(enemy.saveNumber, EnemyStatusManager::GetPetGetRate(*enemy.enemyCharacter))) return;
    // A first capture raises both signals, firstCaptured before captured.
    if (RecordOf(enemy).getCount == 1) EnemyStatusManager::firstCaptured.Emit(enemy.saveNumber);
    PetParent::ShowCapture(enemy.saveNumber, at);
    EnemyStatusManager::captured.Emit(enemy.saveNumber);
}

void GrantExp(const Enemy& enemy) {
    const HugeExp exp = HeroKillExp(enemy.statusManger->addLevelExp);
    HeroModifierHub::Grant(exp);
    // The pets' share is worked out from the hero's experience, not from the enemy's.
    EnemyStatusManager::petExpEarned.Emit(PetKillExp(exp));
}

}  // namespace

void SettleKill(Enemy& enemy) {
    const Vec2 at = enemy.object().position();
    ++CurrentSlot().kiroku.totalMonsterCount;
    LeaveFight(enemy);
    // Adds in 64 bits, so a count of 2147483647 does not overflow before ToInt32 takes it.
    RecordOf(enemy).deathCount = ToInt32(int64_t{RecordOf(enemy).deathCount} + 1);
    RemoveBody(enemy);
    if (enemy.isBoss) SettleBoss(enemy);

    CalcDropItem(enemy, at);
    CalcDropGold(enemy, at);
    CheckPet(enemy, at);
    GrantExp(enemy);
    Hero::Instance->accessoryLevelingManager->RegisterKillForEquipped();

    // After the rewards, so that the save which starts the boss's respawn clock also holds what it paid.
    if (enemy.isBoss) SaveFirstDefeat();

    EffectCanvas::ShowHitEffect(at);
    enemy.DisableCanvas();
    EnemyStatusManager::killed.Emit(enemy.saveNumber);
}

}  // namespace vask
