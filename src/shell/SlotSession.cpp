#include "shell/SlotSession.h"

#include "engine/Scenes.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {

void SlotSession::Begin() {
    isActive_ = true;
    changed.Emit(Change::Began);
}

void SlotSession::LeaveForTitle() {
    AndroidBackKey::CloseAll();
    if (CommonCanvas::IsPresent()) Hub().SomeThingPanelClose();
    if (std::exchange(*isActive_, false)) changed.Emit(Change::Ended);
    // The load scene brings a new hub, so no screen can carry anything over from this slot to the next.
    if (CommonCanvas::IsPresent()) {
        Hub().object().Hide();
        Destroy(Hub().object());
    }
    LoadScene("Title");
}

}  // namespace vask
