#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "base/Log.h"

namespace vask {

/// Something that a `Ref` can point at and that can own callbacks. Main thread only.
class Tracked {
public:
    /// Outlives its object for as long as a `Ref` looks at it.
    struct Life {
        int holders = 1;
        bool isAlive = true;
    };

    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() {
        life_->isAlive = false;
        Release(life_);
    }

private:
    template <class T>
    friend class Ref;

    static void Release(Life* life) {
        if (life && --life->holders == 0) Free(life);
    }
    static void Free(Life* life);

    Life* life_ = new Life;
};

/// A weak handle: false when empty or once its target is destroyed. `T` may be a forward declaration wherever the
/// handle is only held, copied or tested. Going through a false handle stops the program instead of corrupting it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get(), other.life_) {}

    Ref(const Ref& other) : Ref(other.target_, other.life_) {}
    Ref(Ref&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
    ~Ref() { Tracked::Release(life_); }

    Ref& operator=(Ref other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }

    explicit operator bool() const { return life_ && life_->isAlive; }

    /// The target, or null when there is none.
    T* get() const { return *this ? target_ : nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) Panic(__PRETTY_FUNCTION__);
        return target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, Tracked::Life* life) : target_(target), life_(life) {
        if (life_) ++life_->holders;
    }

    T* target_ = nullptr;
    Tracked::Life* life_ = nullptr;
};

}  // namespace vask
