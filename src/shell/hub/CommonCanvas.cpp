/*
 * Starts and ends game stops, saves on a timer, and moves the game from map to map. A move covers
 * the screen, counts itself and saves, then loads the scene a frame later. Once the old scene is
 * unloaded, the shared dialogs are closed, and the stop either ends or passes to a hub screen that
 * is still open.
 */
#include "shell/hub/CommonCanvas.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "engine/Scenes.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/CautionPanel.h"
#include "shell/dialogs/HatenaPanel.h"
#include "shell/dialogs/MapNameAnimation.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/dialogs/YesNoPanel.h"
#include "shell/hub/SceneChangePanel.h"

namespace vask {
namespace {

constexpr int kFramesPerSecond = 60;

}  // namespace

void CommonCanvas::SomeThingPanelOpen() {
    Input::Get().SetMultiTouch(false);
    adFrame->Hide();
    isSomeThingPanelOpen = true;
    gameStopStarted.Emit();
}

void CommonCanvas::SomeThingPanelClose() {
    EndGameStop();
}

void CommonCanvas::SomeThingPanelClose(SceneObject& /*myObject*/) {
    EndGameStop();
}

void CommonCanvas::GoToNextMap(std::string mapName) {
    // A move still waiting for its frame is given up, so only the map asked for last is loaded.
    moveCor_.Stop();
    moveCor_ = StartRoutine(MoveToMap(std::move(mapName)));
}

void CommonCanvas::SetHeaderDisable(bool isDisabled) {
    if (SceneObject* header = object().Find("headerPanel")) header->SetActive(!isDisabled);
}

void CommonCanvas::OnCreate() {
    if (!BecomeInstance(Instance, *this)) return;
    Stage::Get().sceneUnloaded.Connect(this, [this](const std::string&) { ClearAwayOldScene(); });
}

void CommonCanvas::OnEnable() {
    StartRoutine(AutoSave());
}

void CommonCanvas::OnStart() {
    Display::Get().SetVSync(false);
    Clock::Get().fixedStep = 1.0 / kFramesPerSecond;
    Clock::Get().targetFrameRate = kFramesPerSecond;
}

void CommonCanvas::OnDestroy() {
    // A second hub that did not become the instance must not end a stop that belongs to the real
    // one.
    if (Instance == this) EndGameStop();
}

void CommonCanvas::EndGameStop() {
    adFrame->Show();
    isSomeThingPanelOpen = false;
    Input::Get().SetMultiTouch(true);
}

void CommonCanvas::ClearAwayOldScene() {
    yesNoPanel->SelfClose();
    cautionPanel->SelfClose();
    hatenaPanel->SelfClose();
    // Drops the callback instead of running it, since what it would continue went with the old
    // scene.
    textWindowPanel->Dismiss();

    // The hub's other screens outlast a scene, and the field stays still behind them.
    auto open = object().GetAllBelow<Panel>();
    std::erase_if(open, [](const auto& panel) { return !panel->isOpen(); });
    // With no screen left open, the flag is cleared whoever set it, and the banner and multi-touch
    // come back.
    if (open.empty()) return EndGameStop();

    // If the stop was the old scene's, one of them inherits it, or nobody would ever end it.
    if (IsFrozen() && std::ranges::none_of(open, &Panel::isGameStop)) open.front()->isGameStop = true;
}

Routine CommonCanvas::AutoSave() {
    // With the default delays, saves fall 600, 2400 and 4200 seconds after enabling, and so on.
    co_await Seconds(firstDelaySeconds);
    while (true) {
        SaveData::Save();
        co_await Seconds(intervalSeconds);
    }
}

Routine CommonCanvas::MoveToMap(std::string mapName) {
    noneControllPanel->Show();
    mapNameAnimation->SelfClose();
    sceneChangePanel->PlayFadeOut();
    Play(LongSound::MapChange);
    int& moves = CurrentSlot().kiroku.mapMoveCount;
    // Adding in 64 bits keeps 2147483647 + 1 from overflowing before ToInt32 gets the sum.
    moves = ToInt32(int64_t{moves} + 1);
    SaveData::Save();
    // The wait lets the cover be drawn before the load begins.
    co_await NextFrame();

    leavingMap.Emit();
    LoadScene(std::move(mapName));
    noneControllPanel->Hide();
}

}  // namespace vask
