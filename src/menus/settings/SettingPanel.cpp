/*
 * Copies the slot's options into the controls on opening, and writes each change straight back
 * into the slot. The save itself waits for SelfClose. The item toggle stands apart: it goes out as
 * a signal and touches no slot field. The credits and the other-game panel are shown over this
 * screen, and are hidden along with it.
 */
#include "menus/settings/SettingPanel.h"

#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "model/save/TakeOverLimit.h"
#include "online/ServerAddress.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "shell/WebAddresses.h"
#include "shell/panel/AndroidBackKey.h"
#include "shell/sound/SoundManager.h"
#include "shell/toasts/GetContentShowPanel.h"

namespace vask {
namespace {

// Sets both volumes from the slot, so a slider must store its value there before calling this.
void ApplyVolumes() {
    SoundManager::Instance->SetVolume(CurrentSlot().bgmVolume, CurrentSlot().seVolume);
}

}  // namespace

void SettingPanel::OnCreate() {
    storeButton->onClick.Connect(this, [this] { OpenStore(webAddresses->otherGame); });
}

void SettingPanel::PanelInit() {
    Open();
    const SaveSlot& slot = CurrentSlot();
    bgmSlider->SetValue(static_cast<float>(slot.bgmVolume));
    seSlider->SetValue(static_cast<float>(slot.seVolume));
    sozaiToggle->SetOn(slot.isAutoSozai);
    sozaiMessageToggle->SetOn(slot.isSozaiMessage);
    rankingToggle->SetOn(slot.isShowRanking);
    effectToggle->SetOn(slot.isEffect);
    // The entry shows only if the settings name an address for it.
    otherGameButton->SetActive(!webAddresses->otherGame.empty());
    ShowTakeOverEntry();
}

void SettingPanel::SelfClose() {
    Play(SystemSound::Close);
    SaveData::Save();
    // Hides without the sound of CloseCreditButton, as the closing sound has already played. It
    // also takes the credits' action off the back key, in case they were still open.
    HideCredits();
    otherGamePanel->Hide();
    Panel::SelfClose();
}

void SettingPanel::ShowTakeOverEntry() {
    // No other device can reach the built-in server, so a save handed to it could go nowhere.
    if (ServerAddress::Get().isBuiltIn()) {
        hikitugiLimitText->SetText(LocalizationManager::GetCommon("settings.takeOverNeedsServer"));
        hikitugiButton->SetInteractable(false);
        return;
    }
    // The count depends on the day as well as the save, so it is worked out at each opening. At 0
    // the label still shows it, but the button is off.
    const int left = TakeOversLeft(SaveData::Instance(), TimeStamper::Instance->GetNowDay());
    hikitugiLimitText->SetText(LocalizationManager::GetCommon("引継ぎ残り回数", left));
    hikitugiButton->SetInteractable(left > 0);
}

void SettingPanel::SetBGMVolume() {
    // The cast drops the fraction: a slider at 7.9 stores 7.
    CurrentSlot().bgmVolume = static_cast<int>(bgmSlider->value);
    ApplyVolumes();
}

void SettingPanel::SetSEVolume() {
    CurrentSlot().seVolume = static_cast<int>(seSlider->value);
    ApplyVolumes();
}

void SettingPanel::ChangeAutoSozai() {
    CurrentSlot().isAutoSozai = sozaiToggle->isOn;
}

void SettingPanel::ChangeItemToggle() {
    // Listeners learn of the choice only from this signal, since PanelInit does not set the toggle
    // from the slot.
    itemToggleChanged.Emit(itemToggle->isOn);
}

void SettingPanel::ChangeSozaiMessageToggle() {
    CurrentSlot().isSozaiMessage = sozaiMessageToggle->isOn;
    // Sets the notice panel up again, so the new choice applies without waiting for the next
    // start.
    Hub().getContentShowPanel->PanelInit();
}

void SettingPanel::ChangeRankingToggle() {
    CurrentSlot().isShowRanking = rankingToggle->isOn;
}

void SettingPanel::ChangeEffectToggle() {
    CurrentSlot().isEffect = effectToggle->isOn;
}

void SettingPanel::OpenCreditButton() {
    // While the credits are open, the back key closes them rather than the whole screen.
    AndroidBackKey::AddActionList({this, &SettingPanel::CloseCreditButton});
    Play(SystemSound::Open);
    creditPanel->Show();
}

void SettingPanel::CloseCreditButton() {
    Play(SystemSound::Close);
    HideCredits();
}

void SettingPanel::HideCredits() {
    creditPanel->Hide();
    // Must name the same object and method as OpenCreditButton did, or the action would stay on
    // the list.
    AndroidBackKey::DeleteActionList({this, &SettingPanel::CloseCreditButton});
}

void SettingPanel::OpenOtherGamePanel() {
    Play(SystemSound::Open);
    otherGamePanel->Show();
}

void SettingPanel::CloseOtherGamePanel() {
    Play(SystemSound::Close);
    otherGamePanel->Hide();
}

void SettingPanel::OpenStore(const std::string& url) {
    OpenWebPage(url);
}

void SettingPanel::LoadTitle() {
    SlotSession::LeaveForTitle();
}

}  // namespace vask
