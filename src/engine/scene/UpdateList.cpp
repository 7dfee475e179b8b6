/*
 * Keeps one phase's components in call order while they come and go. Each component stores its own
 * slot, so removal just leaves a null there, and the next CallAll closes the gaps before it
 * starts.
 */
#include "engine/scene/UpdateList.h"

namespace vask {

void UpdateList::Add(Component& component) {
    int& slot = component.listSlots_[phase_];
    // Also turns away a component marked kNeverListed.
    if (slot != Component::kUnlisted) return;
    slot = static_cast<int>(components_.size());
    components_.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    int& slot = component.listSlots_[phase_];
    if (slot < 0) return;
    components_[slot] = nullptr;
    slot = Component::kUnlisted;
    hasGaps_ = true;
}

void UpdateList::RemoveForGood(Component& component) {
    Remove(component);
    component.listSlots_[phase_] = Component::kNeverListed;
}

void UpdateList::CallAll() {
    if (hasGaps_) CloseGaps();
    // The count is fixed beforehand so that newcomers wait, and indices survive a reallocation by
    // Add.
    for (size_t i = 0, count = components_.size(); i < count; ++i) {
        if (Component* component = components_[i]) (component->*hook_)();
    }
}

void UpdateList::CloseGaps() {
    std::erase(components_, nullptr);
    int slot = 0;
    // After A, null, C, the slot of C drops from 2 to 1.
    for (Component* component : components_) component->listSlots_[phase_] = slot++;
    hasGaps_ = false;
}

}  // namespace vask
