#include "world/endless/MugenPanel.h"

#include <algorithm>

#include "engine/Scenes.h"
#include "model/LocalizationManager.h"
#include "model/dungeon/EndlessRules.h"
#include "model/save/Current.h"
#include "model/utility/TimeFormatter.h"
#include "world/endless/MugenManager.h"
#include "world/travel/Travel.h"

namespace vask {
namespace {

/// The last floor that the game holds.
int DeepestFloor() {
    int deepest = 0;
    for (const std::string& name : Scenes::Get().Names()) {
        const int floor = EndlessFloorOfScene(name);
        if (name == EndlessSceneName(floor)) deepest = std::max(deepest, floor);
    }
    return deepest;
}

}  // namespace

void MugenPanel::PanelInit() {
    Open();
    ShowRecord();
    ShowTickets();
    startRankText->SetText(LocalizationManager::GetCommon("開始層", GetStartMugenStageNumber() + 1));
}

void MugenPanel::GoToMugenArea() {
    if (!PayForEndlessRun(CurrentSlot())) return;
    TravelTo({EndlessSceneName(GetStartMugenStageNumber())});
    MugenManager::elapsed = 0.0f;
    SelfClose();
}

int MugenPanel::GetStartMugenStageNumber() {
    // A save may claim a floor deeper than any there is; a run cannot start below the last one.
    return EndlessStartFloor(std::min(CurrentSlot().bestMugenStageNumber, DeepestFloor()));
}

void MugenPanel::OnUpdate() {
    // The day can turn while the player watches the countdown.
    if (CurrentSlot().mugenEnableCount != shownTickets_) ShowTickets();
}

void MugenPanel::ShowRecord() {
    std::string floor(TimeFormatter::kNoTime);
    std::string time(TimeFormatter::kNoTime);
    if (const int best = CurrentSlot().bestMugenStageNumber; best >= 0) {
        floor = std::to_string(best + 1);
        time = TimeFormatter::ToVerbose(CurrentSlot().GetMugenSaveData(best).bestTime);
    }
    bestStageText->SetText(LocalizationManager::GetCommon("最高到達階層", floor));
    bestTimeText->SetText(LocalizationManager::GetCommon("最速タイム表示", time));
}

void MugenPanel::ShowTickets() {
    shownTickets_ = CurrentSlot().mugenEnableCount;
    countText->SetText(LocalizationManager::GetCommon("無限挑戦回数", shownTickets_));
    startButton->SetInteractable(shownTickets_ > 0);
}

}  // namespace vask
