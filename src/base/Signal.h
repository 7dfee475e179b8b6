#pragma once

#include <vector>

#include "base/Callback.h"

namespace vask {

/// An event with any number of listeners, called in the order in which they connected. A listener is dropped with
/// its owner. Listeners may connect and disconnect while the signal is raised; a new one waits for the next time.
template <class... Args>
class Signal {
public:
    template <class Owner, class Function>
    void Connect(Owner* owner, Function function) {
        Connect(Callback<Args...>(owner, std::move(function)));
    }

    void Connect(Callback<Args...> listener) {
        if (depth_ == 0) std::erase_if(listeners_, [](const auto& old) { return !old; });
        listeners_.push_back(std::move(listener));
    }

    void Disconnect(const Tracked* owner) {
        for (auto& listener : listeners_) {
            if (listener.IsOwnedBy(owner)) listener = {};
        }
    }

    void Emit(Args... args) {
        ++depth_;
        for (size_t i = 0, count = listeners_.size(); i < count; ++i) listeners_[i](args...);
        --depth_;
    }

private:
    std::vector<Callback<Args...>> listeners_;
    int depth_ = 0;
};

}  // namespace vask
