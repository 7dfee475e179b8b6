/*
 * Uploads the save so that another device can take it over, then holds the player on a screen with
 * the user id and password. PanelInit chooses between the offer and that final screen by the saved
 * isTakeOvered flag. PressTakeOverButton starts the upload and CallBack ends it, either setting
 * and saving the flag or showing a failure notice. While isUploading_ is set, the panel can be
 * neither opened afresh nor closed.
 */
#include "menus/settings/TakeOverPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/LocalizationManager.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "model/save/TakeOverLimit.h"
#include "online/BackendMaster.h"
#include "online/ServerAddress.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kReadingSeconds = 5;  // Nobody should give a save away by a stray tap.

}  // namespace

void TakeOverPanel::PanelInit() {
    // Opening again during an upload would run OpenOffer, whose timer enables the button once
    // more, and a second upload could start beside the first.
    if (isUploading_) return;
    Open();
    if (SaveData::Instance().isTakeOvered) {
        OpenTakeOveredPanel();
    } else {
        OpenOffer();
    }
}

void TakeOverPanel::SelfClose() {
    if (isUploading_ || takeOveredPanel->isShown()) return;
    Panel::SelfClose();
    Play(SystemSound::Close);
    CancelCalls();
}

bool TakeOverPanel::CheckTakeOvered() {
    if (!SaveData::Instance().isTakeOvered) return false;
    if (!IsWaitingForRestore(SaveData::Instance(), ServerAddress::Get().isBuiltIn())) {
        TakeBack();
        return false;
    }
    PanelInit();
    return true;
}

void TakeOverPanel::TakeBack() {
    SaveData::Instance().isTakeOvered = false;
    // As a restore does: on disk first, and only then may the server forget a copy that it still holds.
    if (SavePersistence::Get().SaveImmediate()) BackendMaster::Instance->SendSavedData();
}

void TakeOverPanel::OpenOffer() {
    hikitugiCountText->SetText("");
    takeOveredPanel->Hide();
    offerPanel->Show();
    closeButton->SetInteractable(true);
    takeOverButton->SetInteractable(false);
    // Drops the timer of an earlier opening, which could otherwise enable the button before the
    // new five seconds are up.
    CancelCalls();
    CallAfter(kReadingSeconds, [this] { EnableTakeOverButton(); });
}

void TakeOverPanel::EnableTakeOverButton() {
    takeOverButton->SetInteractable(true);
}

void TakeOverPanel::PressTakeOverButton() {
    Play(SystemSound::Open);
    isUploading_ = true;
    takeOverButton->SetInteractable(false);
    closeButton->SetInteractable(false);
    hikitugiCountText->SetText(LocalizationManager::GetCommon("takeOver.sending"));
    BackendMaster::Instance->SendSaveData({this, &TakeOverPanel::CallBack});
}

void TakeOverPanel::CallBack(ServerResult result) {
    // Cleared before anything else, because OpenErrorPanel ends in SelfClose, which does nothing
    // while an upload is marked as running.
    isUploading_ = false;
    if (result != ServerResult::Success) return OpenErrorPanel();
    SaveData::Instance().isTakeOvered = true;
    SaveData::Instance().takeOverServer = ServerAddress::Get().Url("");
    OpenTakeOveredPanel();
    SaveData::Save();
}

void TakeOverPanel::OpenTakeOveredPanel() {
    userIdText->SetLiteralText(SaveData::Instance().userId);
    passwordText->SetLiteralText(SaveData::Instance().password);
    closeButton->SetInteractable(false);
    offerPanel->Hide();
    takeOveredPanel->Show();
}

void TakeOverPanel::OpenErrorPanel() {
    ShowNotice(LocalizationManager::GetCommon("引継ぎ失敗"));
    SelfClose();
}

}  // namespace vask
