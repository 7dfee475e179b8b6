/*
 * Runs the quit dialog from opening to destruction. PanelInit registers it with the back key and
 * takes the modal flag if that is free, and SelfClose gives both back. Quitting saves first and
 * stops the engine a frame later.
 */
#include "shell/panel/BackHomePanel.h"

#include "engine/Engine.h"
#include "engine/scene/Stage.h"
#include "model/save/SaveData.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {

void BackHomePanel::PanelInit() {
    AndroidBackKey::AddActionList({this, &BackHomePanel::SelfClose});
    // If another screen already froze the game, the flag is that screen's to clear, not this
    // dialog's.
    hasSetFlag_ = CommonCanvas::IsPresent() && !IsFrozen();
    if (hasSetFlag_) Hub().SomeThingPanelOpen_TextWindow();
    object().Show();
    Stage::Get().sceneUnloaded.Connect(this, [this](const std::string&) { SelfClose(); });
}

void BackHomePanel::AppClose() {
    SaveBeforeQuitting();
    StartRoutine(QuitNextFrame());
}

void BackHomePanel::SelfClose() {
    if (std::exchange(hasSetFlag_, false) && CommonCanvas::Instance) Hub().SomeThingPanelClose_TextWindow();
    // Must name the same object and method as in PanelInit, since the stack finds an action by
    // equality.
    AndroidBackKey::DeleteActionList({this, &BackHomePanel::SelfClose});
    object().Hide();
    Destroy(object());
}

void BackHomePanel::SaveBeforeQuitting() {
    if (ActiveSceneName() != "Title") SaveData::Save();
}

Routine BackHomePanel::QuitNextFrame() {
    co_await NextFrame();
    Engine::Get().Quit();
}

}  // namespace vask
