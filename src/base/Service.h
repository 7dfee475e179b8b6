#pragma once

#include "base/Log.h"

namespace vask {

/// Base of an object of which one exists at a time and which everyone may reach: `Clock::Get().frame()`.
/// Whoever creates it owns it; it can be reached from its construction to its destruction.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current_ != nullptr; }

    static T& Get() {
        if (!current_) Panic(__PRETTY_FUNCTION__);
        return *static_cast<T*>(current_);
    }

protected:
    Service() {
        if (current_) Panic(__PRETTY_FUNCTION__);
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace vask
