#include "world/endless/MugenPanel.h"

#include "model/LocalizationManager.h"
#include "model/dungeon/EndlessRules.h"
#include "model/save/Current.h"
#include "model/utility/TimeFormatter.h"
#include "world/endless/MugenManager.h"
#include "world/travel/Travel.h"

namespace vask {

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
    return EndlessStartFloor(CurrentSlot().bestMugenStageNumber);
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
