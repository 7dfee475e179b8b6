#include "playtest/Login.h"

#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "playtest/Driver.h"
#include "shell/SlotSession.h"
#include "model/save/SlotLifecycle.h"
#include "online/TimeStamper.h"

namespace vask {
namespace {

Status CheckSlot(int slot) {
    return slot >= 0 && slot < SaveData::kSlotCount ? Status()
                                                    : Fail("the slots are 0 to {}", SaveData::kSlotCount - 1);
}

Status WaitForFirstScene(Driver& driver) {
    const Status arrived = driver.WaitUntil("the slot's first scene",
                                            [] { return SlotSession::IsActive() && ActiveSceneName() != "Load"; });
    return arrived ? driver.Step() : arrived;
}

}  // namespace

Status LogIn(Driver& driver, int slot) {
    return EnterSlot(driver, slot);
}

Status EnterSlot(Driver& driver, int slot) {
    if (Status valid = CheckSlot(slot); !valid) return valid;
    EnterSlot(SaveData::Instance(), slot);
    TimeStamper::Instance->GetServerTimeAndLogin();
    return WaitForFirstScene(driver);
}

}  // namespace vask
