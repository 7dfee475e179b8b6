#include "shell/SlotSession.h"

#include "engine/Scenes.h"

namespace vask {

void SlotSession::Begin() {
    isActive_ = true;
    changed.Emit(Change::Began);
}

void SlotSession::LeaveForTitle() {
    if (std::exchange(*isActive_, false)) changed.Emit(Change::Ended);
    LoadScene("Title");
}

}  // namespace vask
