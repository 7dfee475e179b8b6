/*
 * Prepares the chosen slot in one routine behind the loading overlay, then leaves the scene. The
 * tables must be loaded before the slot is repaired against them, and MoveScene needs them as well
 * for the highest hero level. When CheckTakeOvered returns true, the routine ends without changing
 * the scene.
 */
#include "title/load/LoadMaster.h"

#include "engine/Scenes.h"
#include "menus/settings/TakeOverPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "model/save/FirstInit.h"
#include "model/save/SaveRepair.h"
#include "model/save/SaveUpgrade.h"
#include "online/BackendMaster.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/panel/AndroidBackKey.h"
#include "shell/sound/SoundManager.h"

namespace vask {

void LoadMaster::OnStart() {
    SoundManager::Instance->SetVolume(CurrentSlot().bgmVolume, CurrentSlot().seVolume);
    Hub().loadingPanel->PanelInit();
    StartRoutine(LoadData());
}

Routine LoadMaster::LoadData() {
    // Gives the overlay opened in OnStart a frame to appear before the work begins.
    co_await NextFrame();
    FirstInit();
    co_await Until([] { return ResourcesMaster::Get().isLoaded; });
    RepairSlotAgainstTables(CurrentSlot());
    Hub().loadingPanel->SelfClose();
    if (!Hub().takeOverPanel->CheckTakeOvered()) MoveScene();
}

void LoadMaster::MoveScene() {
    UpgradeSave(SaveData::Instance(), BackendMaster::VERSION_CODE, ResourcesMaster::GetMaxHeroLevel());
    // Back key actions are bound to panel objects, so the list is emptied before the scene
    // changes.
    AndroidBackKey::DeleteAllAction();
    SlotSession::Begin();
    LoadScene(CurrentSlot().isPrologueFinished ? "Home" : "Prologue");
}

}  // namespace vask
