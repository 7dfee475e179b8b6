#include "engine/physics/Touches.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

void Tell(const Ref<SceneObject>& listener, void (Component::*hook)(SceneObject&), const Ref<SceneObject>& other) {
    if (!listener || !other) return;
    // By index, since a handler may add components.
    for (size_t i = 0; i < listener->components().size(); ++i) {
        Component& component = *listener->components()[i];
        if (component.isRunning()) (component.*hook)(*other);
    }
}

}  // namespace

size_t Touches::Hash::operator()(const Key& key) const noexcept {
    return reinterpret_cast<uintptr_t>(key.listener) * 31 + reinterpret_cast<uintptr_t>(key.other) + key.isTrigger;
}

void Touches::Note(SceneObject& listener, SceneObject& other, bool isTrigger) {
    Touch& touch = touches_[{&listener, &other, isTrigger}];
    // The handles are false in a new entry, and also when a new object has taken a destroyed one's address.
    if (!touch.listener || !touch.other) {
        touch = {listener, other, isTrigger, nextSerial_++};
        begun_.push_back(touch);
    }
    touch.isRenewed = true;
}

void Touches::Deliver() {
    for (const Touch& touch : TakeEnded()) {
        Tell(touch.listener, touch.isTrigger ? &Component::OnTriggerExit : &Component::OnCollisionExit, touch.other);
    }
    for (const Touch& touch : std::exchange(begun_, {})) {
        Tell(touch.listener, touch.isTrigger ? &Component::OnTriggerEnter : &Component::OnCollisionEnter, touch.other);
    }
}

std::vector<Touches::Touch> Touches::TakeEnded() {
    std::vector<Touch> ended;
    for (auto entry = touches_.begin(); entry != touches_.end();) {
        if (std::exchange(entry->second.isRenewed, false)) {
            ++entry;
        } else {
            ended.push_back(std::move(entry->second));
            entry = touches_.erase(entry);
        }
    }
    // The map's order depends on addresses, which differ from run to run.
    std::sort(ended.begin(), ended.end(), [](const Touch& a, const Touch& b) { return a.serial < b.serial; });
    return ended;
}

}  // namespace vask
