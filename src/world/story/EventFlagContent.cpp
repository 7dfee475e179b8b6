/*
 * Checks the flag number at the start, then a frame later switches the listed objects once by the
 * flag's value.
 */
#include "world/story/EventFlagContent.h"

#include "engine/scene/SceneObject.h"
#include "model/save/Current.h"

namespace vask {

void EventFlagContent::OnStart() {
    if (checkEventNum < 0 || checkEventNum >= std::ssize(CurrentSlot().eventFlagList)) {
        return LogError("{}: there is no event flag {}", object().Path(), checkEventNum);
    }
    StartRoutine(ApplyNextFrame());
}

Routine EventFlagContent::ApplyNextFrame() {
    co_await NextFrame();
    const int value = CurrentSlot().eventFlagList[static_cast<size_t>(checkEventNum)];
    for (const Ref<SceneObject>& shown : appeObjectList) {
        // With an amount of 3 and a value of 5, isAlways shows the objects; without it only 3
        // itself does.
        if (shown) shown->SetActive(isAlways ? value >= amount : value == amount);
    }
}

}  // namespace vask
