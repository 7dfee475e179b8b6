/*
 * Shows the strip whenever a save fails to be written, and hides it again after `seconds`.
 */
#include "shell/SaveFailureNotice.h"

#include "model/persistence/SavePersistence.h"

namespace vask {

void SaveFailureNotice::OnCreate() {
    SavePersistence::Get().writeFailed.Connect(this, [this](const Error&) { Announce(); });
}

void SaveFailureNotice::Announce() {
    // Without this, an earlier routine would hide the strip too soon after a second failure.
    StopRoutines();
    if (isRunning()) StartRoutine(ShowForAWhile());
}

Routine SaveFailureNotice::ShowForAWhile() {
    strip->Show();
    co_await UnscaledSeconds(seconds);
    strip->Hide();
}

}  // namespace vask
