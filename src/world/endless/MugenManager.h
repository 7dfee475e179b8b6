#pragma once

#include <string_view>
#include <vector>

#include "base/Global.h"
#include "engine/scene/Component.h"
#include "model/reward/TreasureSet.h"
#include "world/chests/TreasureBox.h"

namespace vask {

class Enemy;
class EnemyCreater;

/// Runs one floor of the endless dungeon: times it, and once its monsters are gone records the time and reveals the
/// reward and the way down.
class MugenManager : public Component {
public:
    /// Seconds since the run began, over all its floors.
    static inline Global<float> elapsed{0.0f};

    Ref<TreasureBox> tresureBox;
    Ref<SceneObject> nextStageObject;
    std::vector<TreasureSet> candidates;

    FIELDS(tresureBox, nextStageObject, candidates)

    int stageNumber = 0;

    static int GetSceneNumberFromName(std::string_view sceneName);
    static float GetCurrentTime() { return elapsed; }

    /// A candidate's chance in the floor's draw. False, and 0, before the draw or when there is no such candidate.
    bool TryGetCandidateProbability01(int index, float& probability) const;
    float LastChosenProbability01() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine AwaitFirstWaves();
    bool AllCreatorsDidInitialSpawn() const;
    void RecountAlive();
    void HandleEnemyCreated(Enemy& enemy);
    void HandleEnemyDeleted(Enemy& enemy);
    void TryFinishIfCleared();
    void FinishStage();
    void CheckKiroku() const;
    void DrawReward();
    void RevealChest();

    std::vector<Ref<EnemyCreater>> creators;
    int aliveTotal = 0;
    bool timing = false;  ///< The floor is running.
    std::vector<float> lastNormalizedProbs;
    int lastChosenIndex = -1;
};

}  // namespace vask
