/*
 * Raises the story chain to this object's step on touch, and removes the object at start if that
 * step is already passed.
 */
#include "world/story/EventFlag2.h"

#include "engine/scene/SceneObject.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"

namespace vask {

void EventFlag2::OnStart() {
    if (IsPassed()) Destroy(object());
}

void EventFlag2::Touch(const SceneObject& other) const {
    // Keeps the chain from going back: at 7, touching step 5 writes nothing.
    if (other.tag != "Hero" || IsPassed()) return;
    CurrentFlag(EventFlag::StoryChain) = nextEventFlagNum;
    SaveData::Save();
}

bool EventFlag2::IsPassed() const {
    return CurrentFlag(EventFlag::StoryChain) >= nextEventFlagNum;
}

}  // namespace vask
