#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace vask {

/// The components that get one of the per-frame calls, in the order in which they began to run.
/// They may come and go during a pass; a newcomer waits for the next one.
class UpdateList {
public:
    UpdateList(Component::Phase phase, void (Component::*hook)()) : phase_(phase), hook_(hook) {}

    void Add(Component& component);
    void Remove(Component& component);
    void RemoveForGood(Component& component);
    void CallAll();

private:
    void CloseGaps();

    Component::Phase phase_;
    void (Component::*hook_)();
    std::vector<Component*> components_;
    bool hasGaps_ = false;
};

}  // namespace vask
