/*
 * Drives the title scene as a chain of callbacks. OnStart asks the server for its version, and
 * only an answer that this build satisfies enables the start button. A press then leads to the
 * consent panel or straight to the slot list, depending on the saved consent flag, and the chosen
 * slot logs in through TimeStamper. Both outcomes of that login return here through the signals
 * connected in OnCreate and close the slot list; a failure also brings up the maintenance dialog,
 * whose retry begins again at the version check.
 */
#include "title/TitleMaster.h"

#include "engine/scene/SceneObject.h"
#include "engine/system/Version.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "model/persistence/SaveID.h"
#include "model/save/Current.h"
#include "model/save/FirstInit.h"
#include "online/TimeStamper.h"
#include "shell/LanguageSystem.h"
#include "shell/Shell.h"
#include "shell/WebAddresses.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/panel/AndroidBackKey.h"
#include "shell/sound/SoundManager.h"
#include "title/LostSavePanel.h"
#include "title/StoreKakuninPanel.h"
#include "title/VersionChecker.h"
#include "title/consent/DouiPanel.h"
#include "title/slots/SlotSelectPanel.h"

namespace vask {

void TitleMaster::OnCreate() {
    Instance = this;
    AndroidBackKey::titleParent = parentObject;
    startButton->SetInteractable(false);
    TimeStamper::loginFailed.Connect(this, &TitleMaster::OnLoginOffline);
    TimeStamper::loggedIn.Connect(this, &TitleMaster::CloseSlotList);
}

void TitleMaster::OnStart() {
    ShowLinks();
    versionText->SetText(fmt::format("Ver.{}", ApplicationVersion()));
    CheckServer();
    UpdateUserIdText();
    lostSavePanel->PanelInit();
    SoundManager::Instance->SetVolume(CurrentSlot().bgmVolume, CurrentSlot().seVolume);
    Play(Music::Title);
}

void TitleMaster::ShowLinks() {
    const bool isJapaneseDevice = LanguageSystem::GetSystemRanguage() == static_cast<int>(SystemLanguage::Japanese);
    draxilButton->SetActive(isJapaneseDevice && !webAddresses->otherGame.empty());
    privacyButton->SetActive(!webAddresses->privacyPolicy.empty());
    communityButton->SetActive(!webAddresses->community.empty());
}

void TitleMaster::CheckServer() {
    // A retry comes through here too, so the button is locked until the new answer arrives.
    startButton->SetInteractable(false);
    versionChecker->CheckServer({this, &TitleMaster::OnServerCheckComplete});
}

void TitleMaster::OnServerCheckComplete(const std::optional<ServerStatus>& status) {
    // A negative version counts as no answer. Otherwise plain numbers are compared: build 1.2.3
    // becomes 123, which may start when the server says 123 and is sent to the store panel when it
    // says 124.
    if (!status || status->version < 0) {
        maintenanceDialog->Show();
    } else if (VersionChecker::ConvertVersionString(ApplicationVersion()) < status->version) {
        storeKakuninPanel->object().Show();
    } else {
        startButton->SetInteractable(true);
    }
}

void TitleMaster::UpdateUserIdText() {
    SaveID& id = SaveID::Instance();
    // The file is touched only if the save has an id to offer. With neither of them holding one,
    // the label shows dashes.
    if (id.userId.size() != kUserIdLength && !SaveData::Instance().userId.empty()) id.UpdeteFile();
    userIdText->SetLiteralText(id.userId.empty() ? "ID: ---" : "ID: " + id.userId);
}

void TitleMaster::PressStart() {
    Play(SystemSound::Open);
    if (SaveData::Instance().isKiyakuBool) {
        slotSelectPanel->PanelInit();
    } else {
        douiPanel->PanelInit();
    }
}

void TitleMaster::PressPuraporiStartButton() {
    // The list stays closed on this path, and SelectSlot has a branch of its own for a row that is
    // not shown.
    slotSelectPanel->FirstStart();
    douiPanel->SelfClose();
}

void TitleMaster::PressRetry() {
    Play(SystemSound::Close);
    maintenanceDialog->Hide();
    CheckServer();
}

void TitleMaster::OnLoginOffline() {
    // SlotButtonContent::SelectSlot put this overlay up before the login began, so a failed login
    // has to take it down again.
    loadingPanel->SelfClose();
    CloseSlotList();
    maintenanceDialog->Show();
}

void TitleMaster::CloseSlotList() {
    // The list may never have been opened, as after FirstStart. Without the test its close sound
    // would play all the same.
    if (slotSelectPanel->isOpen()) slotSelectPanel->SelfClose();
}

void TitleMaster::OpenSite() {
    OpenWebPage(webAddresses->privacyPolicy);
}

void TitleMaster::PressDraxilButton() {
    OpenWebPage(webAddresses->otherGame);
}

void TitleMaster::PressDiscordButton() {
    OpenWebPage(webAddresses->community);
}

}  // namespace vask
