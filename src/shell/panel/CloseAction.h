#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// An entry of the back-key stack: `{this, &Shop::CloseConfirmation}`. Unlike a `Callback` it can be compared, so
/// the same words take it off the stack again.
class CloseAction {
public:
    template <class Owner, class Declarer>
    CloseAction(Owner* owner, void (Declarer::*close)())
        : owner_(static_cast<Declarer*>(owner)), close_(static_cast<void (Component::*)()>(close)) {}

    /// False once its owner is gone.
    explicit operator bool() const { return static_cast<bool>(owner_); }
    bool operator==(const CloseAction&) const = default;

    /// The screen that the entry closes; null once it is gone.
    const Component* owner() const { return owner_.get(); }

    void operator()() const {
        if (owner_) (owner_.get()->*close_)();
    }

private:
    Ref<Component> owner_;
    void (Component::*close_)();
};

}  // namespace vask
