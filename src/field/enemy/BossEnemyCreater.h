#pragma once

#include "base/Global.h"
#include "field/enemy/EnemyCreater.h"
#include "model/combat/BossClock.h"

namespace vask {

/// The area of a boss. The wait for its return is counted from the defeat in the save, so it goes on while the game
/// is closed.
class BossEnemyCreater final : public EnemyCreater {
public:
    /// Asks that a talk object be set up for the boss of that species.
    static inline Signal<SceneObject&, int> enemyTalkInit;

    /// False from a boss's arrival until its defeat has been saved.
    static inline Global<bool> isBossDefeteSave;

    int bossEnemyNumber = 0;
    float bossRespawnIntervalSeconds = 20;
    Ref<SceneObject> enemyTalk;  ///< Shown when the boss arrives; there may be none.
    float cTime = 3;             ///< Seconds between two looks at the clock.

    DERIVED_FIELDS(EnemyCreater, bossEnemyNumber, bossRespawnIntervalSeconds, enemyTalk, cTime)

    int bossCreatedCount = 0;

    int GetBossNumber() const { return bossEnemyNumber; }
    void ResetBossCreatedAmount() { bossCreatedCount = 0; }
    bool CanSpawnBossNow(int enemyNum) const;

    /// Seconds until the boss can next appear; -1 while it lives.
    int64_t GetNextRespawnTime() const;

private:
    void OnCreate() override;
    void TrySpawnInitialWave() override;
    void TryRespawnWave() override;
    void CreateEnemy() override;

    BossClock ClockOf(int enemyNum) const;
};

}  // namespace vask
