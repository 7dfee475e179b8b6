/*
 * Drives the game from the title into a save slot, either by tapping widgets or by calling the
 * save and clock code directly. Both ways check the slot number first and finish in
 * WaitForFirstScene. A failed status stops the steps that follow it and is returned as it is.
 */
#include "playtest/Login.h"

#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "model/save/Current.h"
#include "model/save/SlotLifecycle.h"
#include "online/TimeStamper.h"
#include "playtest/Driver.h"
#include "shell/SlotSession.h"

namespace vask {
namespace {

// Also catches the -1 that the script's login step passes when its argument is not a number.
Status CheckSlot(int slot) {
    return slot >= 0 && slot < SaveData::kSlotCount ? Status()
                                                    : Fail("the slots are 0 to {}", SaveData::kSlotCount - 1);
}

// An active session is not enough, because the "Load" scene may still be showing. The extra step
// after it lets the driver advance once within the new scene.
Status WaitForFirstScene(Driver& driver) {
    const Status arrived = driver.WaitUntil("the slot's first scene",
                                            [] { return SlotSession::IsActive() && ActiveSceneName() != "Load"; });
    return arrived ? driver.Step() : arrived;
}

// Waits first, since a widget may not be pressable yet when the step before it returns.
Status TapWhenReady(Driver& driver, std::string_view widget) {
    const Status ready = driver.WaitUntil(widget, [widget] { return static_cast<bool>(FindPressable(widget)); });
    return ready ? driver.Tap(widget) : ready;
}

}  // namespace

Status LogIn(Driver& driver, int slot) {
    if (Status valid = CheckSlot(slot); !valid) return valid;
    // Read before any tap, so that the decisions below rest on the state at the title and not on
    // what consent changes.
    const bool isNewPlayer = !SaveData::Instance().isKiyakuBool;
    Status status = TapWhenReady(driver, "start");
    if (status) status = TapWhenReady(driver, isNewPlayer ? "agree" : fmt::format("slot{}/play", slot));
    if (status) status = WaitForFirstScene(driver);
    if (!status || !isNewPlayer || slot == 0) return status;

    // Consent always leads into the first slot, so the others lie one return to the title further on.
    SlotSession::LeaveForTitle();
    return LogIn(driver, slot);
}

Status EnterSlot(Driver& driver, int slot) {
    if (Status valid = CheckSlot(slot); !valid) return valid;
    // This is the overload that takes the save data, not a call of this function to itself.
    // CurrentSlot on the next line relies on the slot having been entered.
    EnterSlot(SaveData::Instance(), slot);
    CurrentSlot().isPrologueFinished = true;
    TimeStamper::Instance->GetServerTimeAndLogin();
    return WaitForFirstScene(driver);
}

}  // namespace vask
