/*
 * Puts a boss into its area when no earlier one is alive and the clock from the save says it is
 * due. The base class's update drives it through TryRespawnWave, since OnCreate marks the first
 * wave as done. SettleKill writes the time of defeat that ClockOf reads, and also restarts the
 * timer.
 */
#include "field/enemy/BossEnemyCreater.h"

#include "base/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "field/enemy/BossAutoRecover.h"
#include "field/enemy/Enemy.h"
#include "model/combat/Spawning.h"
#include "model/save/Current.h"
#include "online/TimeStamper.h"

namespace vask {
namespace {

const EnemySaveData& RecordOf(int species) {
    return CurrentSlot().enemySaveDataList[static_cast<size_t>(species)];
}

}  // namespace

void BossEnemyCreater::OnCreate() {
    EnemyCreater::OnCreate();
    if (enemyTalk) {
        enemyTalk->Hide();
        enemyTalkInit.Emit(*enemyTalk, bossEnemyNumber);
    }
    // So that even the first appearance waits for the clock.
    isFirstCreated = true;
}

void BossEnemyCreater::TrySpawnInitialWave() {
    timer = 0;
    isFirstCreated = true;
    SpawnWave(1);
}

void BossEnemyCreater::TryRespawnWave() {
    if (timer < cTime) return;
    timer = 0;
    if (!CheckSpecies(bossEnemyNumber) || !CanSpawnBossNow(bossEnemyNumber)) return;
    // Starts below zero, so with cTime at 3 the next look comes 6 seconds after a spawn, while a
    // look that finds nothing due waits only 3.
    timer = -cTime;
    ++bossCreatedCount;
    isBossDefeteSave = false;
    SpawnWave(1);
}

void BossEnemyCreater::CreateEnemy() {
    // A boss that was never defeated comes alone; the roll for several starts once deathCount is
    // above 0.
    const bool wasDefeated = RecordOf(bossEnemyNumber).deathCount > 0;
    const int bosses = wasDefeated ? RollBossCount(count(Material::BossCount), GameRandom::Get()) : 1;
    for (int i = 0; i < bosses; ++i) {
        const Ref<Enemy> boss = PlaceEnemy();
        if (!boss) return;
        boss->SetAsBoss();
        boss->EnemyInit(this, bossEnemyNumber, enemyLevel, false);
        boss->object().Add<BossAutoRecover>();
        enemyList.push_back(boss);
    }
    if (enemyTalk) enemyTalk->Show();
}

bool BossEnemyCreater::CanSpawnBossNow(int enemyNum) const {
    return enemyList.empty() && ClockOf(enemyNum).IsDue(count(Material::ShortBossWait) > 0);
}

int64_t BossEnemyCreater::GetNextRespawnTime() const {
    return enemyList.empty() ? ClockOf(bossEnemyNumber).SecondsLeft(cTime, timer) : -1;
}

BossClock BossEnemyCreater::ClockOf(int enemyNum) const {
    return {bossRespawnIntervalSeconds, TimeStamper::Instance->GetNowTime() - RecordOf(enemyNum).beforeDeathTime};
}

}  // namespace vask
