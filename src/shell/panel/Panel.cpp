/*
 * Pairs each opening of a screen with its close through two flags: isGameStop records whether this
 * opening stopped the game, isOpen_ whether a close is still due. SelfClose and OnDestroy both go
 * through ReleaseGameStop, which spends isOpen_, so a second close releases nothing.
 */
#include "shell/panel/Panel.h"

#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {

void Panel::PanelInit() {
    PanelInit_NoneAudio();
    Play(SystemSound::Open);
}

void Panel::PanelInit_NoneAudio() {
    isGameStop = !IsFrozen();
    if (isGameStop && CommonCanvas::IsPresent()) Hub().SomeThingPanelOpen();
    // SelfClose is virtual, so the back key reaches a subclass's override through this pointer
    // too.
    AddCloseAction({this, &Panel::SelfClose});
    isOpen_ = true;
    object().Show();
}

void Panel::SelfClose() {
    ReleaseGameStop();
    DeleteCloseAction({this, &Panel::SelfClose});
    object().Hide();
}

void Panel::AddCloseAction(const CloseAction& action) {
    if (AndroidBackKey::Instance) AndroidBackKey::Instance->Push(action);
}

void Panel::DeleteCloseAction(const CloseAction& action) {
    AndroidBackKey::DeleteActionList(action);
}

void Panel::GameStopReset() {
    if (CommonCanvas::Instance) Hub().SomeThingPanelClose();
}

void Panel::Open() {
    // The qualified call stays in the base. An unqualified one would dispatch to the override that
    // called Open and recurse, as isOpen_ is not set yet.
    if (!isOpen_) Panel::PanelInit();
}

void Panel::OpenSilently() {
    if (!isOpen_) PanelInit_NoneAudio();
}

void Panel::OnDestroy() {
    ReleaseGameStop();
}

void Panel::ReleaseGameStop() {
    // Closing a closed screen must not end a stop that someone else has started since.
    if (std::exchange(isOpen_, false) && isGameStop && CommonCanvas::IsPresent()) GameStopReset();
}

}  // namespace vask
