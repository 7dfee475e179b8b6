/*
 * Keeps a stack of close actions, one for each screen that registered, and runs the top one when
 * the back key is pressed. With the stack empty, the key brings up the quit dialog instead.
 * Readers go through closeActionList(), which first drops the entries of destroyed screens.
 */
#include "shell/panel/AndroidBackKey.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "shell/Shell.h"
#include "shell/panel/BackHomePanel.h"

namespace vask {

void AndroidBackKey::AddActionList(const CloseAction& closeAction) {
    if (Instance && std::ranges::count(Instance->closeActionList(), closeAction) == 0) Instance->Push(closeAction);
}

void AndroidBackKey::DeleteActionList(const CloseAction& closeAction) {
    if (!Instance) return;
    std::vector<CloseAction>& stack = Instance->closeActionList();
    if (const auto found = std::ranges::find(stack, closeAction); found != stack.end()) stack.erase(found);
}

void AndroidBackKey::DeleteActionList() {
    // The check also prunes dead entries, so what is popped is the topmost living action and not a
    // leftover.
    if (Instance && !Instance->closeActionList().empty()) Instance->closeActionList_.pop_back();
}

void AndroidBackKey::DeleteAllAction() {
    if (Instance) Instance->closeActionList_.clear();
}

void AndroidBackKey::CloseAll() {
    if (!Instance) return;
    // A copy, since a screen may refuse to close, or take others with it.
    const std::vector<CloseAction> open = Instance->closeActionList();
    for (auto action = open.rbegin(); action != open.rend(); ++action) {
        // Skips what an earlier close already took off. With A, B and C stacked, C runs first; if
        // it closes B as well, B is passed over and A is next.
        if (std::ranges::count(Instance->closeActionList(), *action) > 0) (*action)();
    }
    // Also drops the actions of screens that refused to close.
    DeleteAllAction();
}

std::vector<CloseAction>& AndroidBackKey::closeActionList() {
    std::erase_if(closeActionList_, [](const CloseAction& action) { return !action; });
    return closeActionList_;
}

void AndroidBackKey::OnCreate() {
    if (!BecomeInstance(Instance, *this)) return;
    // Closing the game's window is as good as the quit button.
    Engine::Get().quitting.Connect(this, &BackHomePanel::SaveBeforeQuitting);
}

void AndroidBackKey::OnUpdate() {
    if (!Input::Get().isBackPressed()) return;
    if (closeActionList().empty()) {
        AskToQuit();
    } else {
        // The emptiness check above has just pruned the list, so the last entry is a living one.
        const CloseAction top = closeActionList_.back();  // A copy, since it takes itself off the stack.
        top();
    }
}

void AndroidBackKey::AskToQuit() {
    // The dialog needs a parent: the hub's while the hub is running, otherwise the title's. With
    // neither, nothing opens.
    const Ref<SceneObject> parent = CommonCanvas::IsPresent() ? Hub().parentObject : titleParent;
    if (!parent) return;
    if (const Ref<BackHomePanel> dialog = Instantiate(backHomePanel, *parent)) dialog->PanelInit();
}

}  // namespace vask
