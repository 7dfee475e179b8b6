/*
 * Counts living monsters through the spawn areas' signals and ends the floor once none is left and
 * every area has made its first spawn. Finishing records the time, then draws and reveals the
 * chest if there is one with candidates, and last shows the stairs. The clock is static, so it
 * carries over from floor to floor.
 */
#include "world/endless/MugenManager.h"

#include <algorithm>

#include "base/math/Random.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "field/effects/UnderEffectCanvas.h"
#include "field/enemy/EnemyCreater.h"
#include "model/dungeon/EndlessRules.h"
#include "model/reward/TreasureSetLottery.h"
#include "model/save/Current.h"
#include "online/BackendMaster.h"
#include "shell/Shell.h"

namespace vask {

int MugenManager::GetSceneNumberFromName(std::string_view sceneName) {
    return EndlessFloorOfScene(sceneName);
}

bool MugenManager::TryGetCandidateProbability01(int index, float& probability) const {
    // Both bounds are checked, so the initial index of -1 yields false and 0.
    const bool isKnown = index >= 0 && index < std::ssize(lastNormalizedProbs);
    probability = isKnown ? lastNormalizedProbs[index] : 0;
    return isKnown;
}

float MugenManager::LastChosenProbability01() const {
    float probability = 0;
    TryGetCandidateProbability01(lastChosenIndex, probability);
    return probability;
}

void MugenManager::OnEnable() {
    EnemyCreater::OnEnemyCreated.Connect(this, &MugenManager::HandleEnemyCreated);
    EnemyCreater::OnEnemyDeleted.Connect(this, &MugenManager::HandleEnemyDeleted);
}

void MugenManager::OnDisable() {
    EnemyCreater::OnEnemyCreated.Disconnect(this);
    EnemyCreater::OnEnemyDeleted.Disconnect(this);
}

void MugenManager::OnStart() {
    stageNumber = GetSceneNumberFromName(ActiveSceneName());
    for (EnemyCreater* area : Stage::Get().FindAll<EnemyCreater>()) {
        area->finiteMode = true;
        creators.emplace_back(area);
    }
    timing = true;
    // Only floor 0 restarts the clock; deeper floors add to the time already run.
    if (stageNumber == 0) elapsed = 0.0f;
    if (tresureBox) tresureBox->object().Hide();
    nextStageObject->Hide();
    StartRoutine(AwaitFirstWaves());
}

void MugenManager::OnUpdate() {
    if (timing && !IsFrozen()) elapsed = GetCurrentTime() + DeltaTime();
}

Routine MugenManager::AwaitFirstWaves() {
    co_await Until([this] { return AllCreatorsDidInitialSpawn(); });
    // The areas' own counts replace the tally from signals, which may have missed monsters made
    // before this object connected. A floor without monsters also ends from here, as no deletion
    // would ever come.
    RecountAlive();
    TryFinishIfCleared();
}

bool MugenManager::AllCreatorsDidInitialSpawn() const {
    // An area that no longer exists counts as done, or the floor could never end.
    return std::ranges::all_of(creators, [](const Ref<EnemyCreater>& area) { return !area || area->isFirstCreated; });
}

void MugenManager::RecountAlive() {
    aliveTotal = 0;
    for (const Ref<EnemyCreater>& area : creators) {
        if (area) aliveTotal += area->AliveCount();
    }
}

void MugenManager::HandleEnemyCreated(Enemy& /*enemy*/) {
    ++aliveTotal;
}

void MugenManager::HandleEnemyDeleted(Enemy& /*enemy*/) {
    aliveTotal = std::max(0, aliveTotal - 1);
    TryFinishIfCleared();
}

void MugenManager::TryFinishIfCleared() {
    // Zero alone is not enough: early on, one area may be emptied before another has spawned.
    if (aliveTotal == 0 && AllCreatorsDidInitialSpawn()) FinishStage();
}

void MugenManager::FinishStage() {
    // Several calls may find the floor cleared; only the first gets past, so time and reward are
    // settled once.
    if (!std::exchange(timing, false)) return;
    CheckKiroku();
    if (tresureBox && !candidates.empty()) {
        DrawReward();
        RevealChest();
    }
    nextStageObject->Show();
}

void MugenManager::CheckKiroku() const {
    if (RecordEndlessClear(CurrentSlot(), stageNumber, GetCurrentTime())) {
        BackendMaster::Instance->SendRankingData({}, stageNumber);
    }
    // Saves even when the clear set no record to send.
    SaveData::Save();
}

void MugenManager::DrawReward() {
    lastNormalizedProbs = TreasureSetLottery::BuildNormalizedProbs(candidates);
    if (lastNormalizedProbs.empty()) {
        LogWarning("候補の確率合計が0%でしたわ。均等抽選にフォールバックしますわ");
        // Gives equal chances when the weights yield none: four candidates get 0.25 each.
        lastNormalizedProbs.assign(candidates.size(), 1 / static_cast<float>(candidates.size()));
    }
    lastChosenIndex = TreasureSetLottery::DrawIndex(lastNormalizedProbs);
}

void MugenManager::RevealChest() {
    // A copy, so raising the amount to 1 leaves the candidate itself unchanged.
    TreasureSet reward = candidates[lastChosenIndex];
    if (reward.amount < 1) reward.amount = 1;
    tresureBox->ApplyExternalInit(reward);
    tresureBox->object().Show();
    UnderEffectCanvas::Instance->ShowPetCreateEffect(tresureBox->object().position());
    Play(SystemSound::FloorCleared);
}

}  // namespace vask
