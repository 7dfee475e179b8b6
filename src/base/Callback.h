#pragma once

#include <functional>
#include <utility>

#include "base/Ref.h"

namespace vask {

/// A stored function with an owner. Once the owner is gone, calling it does nothing, so it may capture the owner.
///
///     Callback<int> byMember{this, &Shop::Answer};
///     Callback<int> byLambda{this, [this](int answer) { ... }};
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : owner_(static_cast<const Tracked*>(owner)) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
        } else {
            function_ = std::move(function);
        }
    }

    explicit operator bool() const { return static_cast<bool>(owner_); }
    bool IsOwnedBy(const Tracked* owner) const { return owner_ == owner; }

    void operator()(Args... args) const {
        if (!owner_) return;
        const auto function = function_;  // The call may well replace or destroy this callback.
        function(std::forward<Args>(args)...);
    }

private:
    Ref<const Tracked> owner_;
    std::function<void(Args...)> function_;
};

}  // namespace vask
