#include "title/load/LoadMaster.h"

#include "engine/Scenes.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "model/save/FirstInit.h"
#include "model/save/SaveRepair.h"
#include "model/save/SaveUpgrade.h"
#include "shell/SlotSession.h"

namespace vask {

void LoadMaster::OnStart() {
    StartRoutine(LoadData());
}

Routine LoadMaster::LoadData() {
    co_await NextFrame();
    FirstInit();
    co_await Until([] { return ResourcesMaster::Get().isLoaded; });
    RepairSlotAgainstTables(CurrentSlot());
    MoveScene();
}

void LoadMaster::MoveScene() {
    UpgradeSave(SaveData::Instance(), 28, ResourcesMaster::GetMaxHeroLevel());
    SlotSession::Begin();
    const bool needsPrologue = !CurrentSlot().isPrologueFinished && Scenes::Get().Has("Prologue");
    LoadScene(needsPrologue ? "Prologue" : "Home");
}

}  // namespace vask
