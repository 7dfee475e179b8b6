/*
 * Listens to the signals of the spawn areas and, at each one, tests whether its own group is
 * clear. The signals are static, so events of areas outside the group lead to a test too.
 */
#include "field/enemy/EnemyClearSwitchManager.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "field/enemy/EnemyCreater.h"

namespace vask {

void EnemyClearSwitchManager::OnCreate() {
    if (!targetCreators.empty()) return;
    for (EnemyCreater* area : object().GetAllBelow<EnemyCreater>()) targetCreators.emplace_back(area);
}

void EnemyClearSwitchManager::OnEnable() {
    EnemyCreater::OnEnemyCreated.Connect(this, [this](Enemy&) { CheckAllDead(); });
    EnemyCreater::OnEnemyDeleted.Connect(this, [this](Enemy&) { CheckAllDead(); });
    // A wave that falls before it counts as put out would otherwise leave the way shut for good.
    EnemyCreater::waveCompleted.Connect(this, [this] { CheckAllDead(); });
    // Catches a group that was cleared while this was disabled.
    CheckAllDead();
}

void EnemyClearSwitchManager::OnDisable() {
    EnemyCreater::OnEnemyCreated.Disconnect(this);
    EnemyCreater::OnEnemyDeleted.Disconnect(this);
    EnemyCreater::waveCompleted.Disconnect(this);
}

void EnemyClearSwitchManager::CheckAllDead() {
    const auto isClear = [this](const Ref<EnemyCreater>& area) {
        // A null area counts as clear, while an empty list never triggers.
        return !area || (area->AliveCount() == 0 && (area->HasSpawnedInitialWave() || !requireAllSpawned));
    };
    if (hasTriggered || targetCreators.empty() || !std::ranges::all_of(targetCreators, isClear)) return;

    // Set before the signal, so a listener that leads back here finds the work done.
    hasTriggered = true;
    if (isStageRankCheck) stageCleared.Emit();
    for (const Ref<SceneObject>& toggled : objectsToToggle) {
        if (toggled) toggled->Show();
    }
}

}  // namespace vask
