#pragma once

#include <utility>

namespace vask {

/// Puts every `Global` back to its first value. The engine does this as it is destroyed, so that a test can quit the
/// game and start it again in one process.
void ResetGlobals();

/// The untyped half of `Global`: a link in the list of all of them.
class GlobalLink {
public:
    GlobalLink(const GlobalLink&) = delete;
    GlobalLink& operator=(const GlobalLink&) = delete;

protected:
    GlobalLink();
    ~GlobalLink() = default;

private:
    friend void ResetGlobals();
    virtual void Reset() = 0;

    GlobalLink* next_;
};

/// A static variable that lasts for one run of the application: `static inline Global<bool> isPaused{false};`
/// Static `Ref`s and `Signal`s need none, since they let go of whatever is destroyed.
template <class T>
class Global final : GlobalLink {
public:
    Global() = default;
    explicit Global(T first) : first_(first), value_(std::move(first)) {}

    Global& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }

    operator const T&() const { return value_; }
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    void Reset() override { value_ = first_; }

    const T first_{};
    T value_{};
};

}  // namespace vask
