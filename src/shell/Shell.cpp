/*
 * Forwards short calls for sounds and messages to the `SoundManager` and to the panels of the hub.
 * The message functions go through `Hub()`, which does not check for null, so they need a hub to
 * exist; the sound functions check for their instance themselves.
 */
#include "shell/Shell.h"

#include "shell/dialogs/CautionPanel.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/dialogs/YesNoPanel.h"
#include "shell/sound/SoundManager.h"

namespace vask {
namespace {

// Turns any of the sound enums into the number that the given method takes. Without a
// `SoundManager` it logs an error and plays nothing.
void PlayNumber(void (SoundManager::*play)(int), auto sound) {
    if (!SoundManager::Instance) return LogError("SoundManager Instance Error");
    (SoundManager::Instance.get()->*play)(static_cast<int>(sound));
}

}  // namespace

void Play(Music music) {
    PlayNumber(&SoundManager::PlayBGM, music);
}

void Play(SystemSound sound) {
    PlayNumber(&SoundManager::PlaySystemSE, sound);
}

void Play(BattleSound sound) {
    PlayNumber(&SoundManager::PlayBattleSE, sound);
}

void Play(LongSound sound) {
    PlayNumber(&SoundManager::PlayLongSE, sound);
}

void ShowMessage(const std::string& text) {
    Hub().textWindowPanel->ShowMsgText(text);
}

void ShowMessage(const std::string& text, Callback<> closed) {
    Hub().textWindowPanel->ShowMsgText(text, std::move(closed));
}

void ShowNotice(const std::string& text) {
    Hub().cautionPanel->PanelInit(text);
}

// The question is an ordinary message with no callback of its own; only the yes/no box reports
// back.
void Ask(const std::string& text, Callback<int> answered) {
    ShowMessage(text);
    Hub().yesNoPanel->PanelInit(std::move(answered));
}

void CloseMessage() {
    Hub().textWindowPanel->SelfClose();
}

}  // namespace vask
