#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "base/Ref.h"

namespace vask {

/// What a routine is waiting for; made by the functions at the end of this file. Every wait lasts until a later
/// frame, except `EndOfFrame` and an `Until` whose condition already holds.
struct Wait {
    enum class Kind { Frame, Time, UnscaledTime, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    double until = 0;
    std::function<bool()> condition;
};

struct RoutineRun;

/// Work that is spread over frames and reads from top to bottom. Start it with `Component::StartRoutine`, or
/// `co_await` it inside another routine. Its parameters outlive the call, so take them by value.
///
///     Routine Gate::OpenSoon() {
///         co_await Seconds(1);
///         Open();
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const {}

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

struct Routine::promise_type {
    RoutineRun* run = nullptr;
    Handle caller;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Panic("an exception left a routine"); }
};

/// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RoutineRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;

    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    Ref<RoutineRun> run_;
};

/// Lets a `Wait` stand after `co_await`.
struct [[nodiscard]] Waiting {
    Wait wait;

    bool await_ready() const { return wait.condition && wait.condition(); }
    void await_suspend(Routine::Handle routine);
    void await_resume() const {}
};

Waiting NextFrame();

/// Game time, which slows down with the time scale.
Waiting Seconds(float seconds);
Waiting UnscaledSeconds(float seconds);

/// Asks now, and then once a frame.
Waiting Until(std::function<bool()> condition);

/// After drawing and before destruction.
Waiting EndOfFrame();

}  // namespace vask
