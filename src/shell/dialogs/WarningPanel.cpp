/*
 * Locks the button for 5 seconds at each enabling, dropping an earlier timer so that it cannot end
 * the new lock early.
 */
#include "shell/dialogs/WarningPanel.h"

#include "engine/scene/SceneObject.h"
#include "model/save/SaveData.h"

namespace vask {

namespace {

constexpr float kReadingSeconds = 5;

}  // namespace

void WarningPanel::PressButton() {
    SaveData::Save();
    Destroy(object());
}

void WarningPanel::OnEnable() {
    button->SetInteractable(false);
    CancelCalls();
    CallAfter(kReadingSeconds, [this] { button->SetInteractable(true); });
}

}  // namespace vask
