#pragma once

#include <cstdint>
#include <vector>

#include "base/Signal.h"
#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

namespace vask {

class Enemy;

/// A square of a map that puts out a wave of enemies when the hero comes near, and refills it ever more slowly.
class EnemyCreater : public Component {
public:
    /// For each enemy of an ordinary area; not for bosses.
    static inline Signal<Enemy&> OnEnemyCreated;
    /// For each enemy that dies, bosses too, once it has left its area's list.
    static inline Signal<Enemy&> OnEnemyDeleted;
    /// A frame after the last enemy of a wave, who may be dead by then.
    static inline Signal<> waveCompleted;

    bool finiteMode = false;     ///< There is only the first wave.
    bool isTrapCreater = false;  ///< It never spawns by itself.
    std::vector<int> enemyNumberList;
    int rareEnemyNumber = -1;  ///< -1 for none.
    float rareRate = 1.8f;     ///< In percent.
    int maxAmount = 1;
    float reCreateTime = 10;
    Ref<SceneObject> sampleHani;  ///< A marker whose scale is the side of the square.
    int64_t enemyLevel = 1;

    FIELDS(finiteMode, isTrapCreater, enemyNumberList, rareEnemyNumber, rareRate, maxAmount, reCreateTime, sampleHani,
           enemyLevel)

    float createHani = 0;  ///< Half the side of the square.
    float timer = 0;
    float addInterval = 0.1f;  ///< The most that a refill may be late, as a share of `reCreateTime`.
    bool isFirstCreated = false;
    std::vector<Ref<Enemy>> enemyList;  ///< The living.

    bool HasSpawnedInitialWave() const { return isFirstCreated; }
    int AliveCount() const { return static_cast<int>(enemyList.size()); }
    int GetEnemyListCount() const { return AliveCount(); }

    void SetEnemyLevel(int64_t level) { enemyLevel = level; }
    void SetEnemyLevelAndEnemyNum(int64_t level, int enemyNum);
    void SetTimerReset() { timer = 0; }

    /// Spread over frames, so that a large wave does not stall one.
    void SpawnWave(int count);
    int CalculateSpawnCount() const;
    void AddInterval();
    void DeleteEnemy(Enemy& ene);

protected:
    void OnCreate() override;
    virtual void TrySpawnInitialWave();
    virtual void TryRespawnWave();
    virtual void CreateEnemy();
    virtual int DecideEnemyNumber(bool& isRare);

    /// Logs an error if the map names a species that the table lacks.
    bool CheckSpecies(int species) const;
    /// A blank enemy somewhere in the square.
    Ref<Enemy> PlaceEnemy();

private:
    void OnUpdate() override;
    Routine SpawnOverFrames(int count);
};

}  // namespace vask
