#include "shell/dialogs/YesNoPanel.h"

#include "engine/scene/SceneObject.h"

namespace vask {

void YesNoPanel::PanelInit(Callback<int> callback) {
    if (!object().isActive()) PanelInit_NoneAudio();
    action = std::move(callback);
    isAwaitingAnswer_ = true;
    object().Show();
}

void YesNoPanel::SelfClose() {
    if (!object().isActive()) return;
    Panel::SelfClose();
    object().Hide();
}

void YesNoPanel::Answer(int answer) {
    isAwaitingAnswer_ = false;
    action(answer);
    if (!isAwaitingAnswer_) SelfClose();
}

}  // namespace vask
