/*
 * Closes after an answer unless the callback called PanelInit again, which sets isAwaitingAnswer_
 * back to true.
 */
#include "shell/dialogs/YesNoPanel.h"

namespace vask {

void YesNoPanel::PanelInit(Callback<int> callback) {
    OpenSilently();
    action = std::move(callback);
    isAwaitingAnswer_ = true;
}

void YesNoPanel::Answer(int answer) {
    isAwaitingAnswer_ = false;
    action(answer);
    if (!isAwaitingAnswer_) SelfClose();
}

}  // namespace vask
