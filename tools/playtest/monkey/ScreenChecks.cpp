#include "playtest/monkey/ScreenChecks.h"

#include <algorithm>

#include "engine/scene/Stage.h"
#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/hub/SceneChangePanel.h"
#include "shell/panel/AndroidBackKey.h"
#include "shell/panel/BackHomePanel.h"
#include "shell/panel/Panel.h"

namespace vask {
namespace {

bool IsAnyPanelOpen() {
    return std::ranges::any_of(Stage::Get().FindAll<Panel>(), &Panel::isOpen);
}

/// Screens that are no `Panel` but hold the field all the same while they are shown.
bool IsOtherHolderShown() {
    const auto isShown = [](const Component* holder) { return holder->object().isShown(); };
    return Hub().textWindowPanel->object().isShown() ||
           std::ranges::any_of(Stage::Get().FindAll<BackHomePanel>(), isShown) ||
           std::ranges::any_of(AndroidBackKey::Instance->closeActionList(),
                               [&](const CloseAction& entry) { return entry.owner() && isShown(entry.owner()); });
}

bool HasBackKeyEntry(const Component& screen) {
    return AndroidBackKey::Instance &&
           std::ranges::any_of(AndroidBackKey::Instance->closeActionList(),
                               [&](const CloseAction& entry) { return entry.owner() == &screen; });
}

std::string Describe(const Component& component) {
    return fmt::format("{} \"{}\"", component.TypeName(), component.object().name);
}

}  // namespace

Status CheckFrozenHasCause() {
    // A chest's jump, a fade or a cut scene holds it for a moment only, which the settling waits out.
    if (!CommonCanvas::IsPresent() || !IsFrozen() || IsAnyPanelOpen() || IsOtherHolderShown()) return {};
    return Fail("the field is frozen with nothing open");
}

Status CheckNoOverlayLeft() {
    if (!CommonCanvas::IsPresent()) return {};
    if (Hub().loadingPanel->object().isShown()) return Fail("the loading cover is left over the screen");
    if (Hub().sceneChangePanel->object().isShown()) return Fail("the change-of-map fade is left over the screen");
    if (Hub().noneControllPanel->isShown()) return Fail("the touch guard of a change of map is left over the screen");
    // The help box keeps no open flag, and is open while the back key can close it.
    for (const Panel* panel : Stage::Get().FindAll<Panel>()) {
        if (panel->isOpen() || !panel->object().isShown() || HasBackKeyEntry(*panel)) continue;
        return Fail("{} is shown but closed", Describe(*panel));
    }
    return {};
}

Status CheckBackKeyStack() {
    if (!AndroidBackKey::Instance) return {};
    for (const CloseAction& entry : AndroidBackKey::Instance->closeActionList()) {
        if (!entry.owner()->object().isShown()) {
            return Fail("the back key would close {}, which cannot be seen", Describe(*entry.owner()));
        }
    }
    for (const Panel* panel : Stage::Get().FindAll<Panel>()) {
        if (panel->isOpen() && !HasBackKeyEntry(*panel)) return Fail("the back key cannot close {}", Describe(*panel));
    }
    return {};
}

}  // namespace vask
