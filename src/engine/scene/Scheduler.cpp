#include "engine/scene/Scheduler.h"

#include "engine/scene/Clock.h"

namespace vask {
namespace {

bool IsDue(const RoutineRun& run, const Clock& clock) {
    if (run.waitingSince == clock.frame()) return false;
    switch (run.wait.kind) {
        case Wait::Kind::Frame:
            return true;
        case Wait::Kind::Time:
            return clock.time() + Clock::kTolerance >= run.wait.until;
        case Wait::Kind::UnscaledTime:
            return clock.unscaledTime() + Clock::kTolerance >= run.wait.until;
        case Wait::Kind::Condition:
            return run.wait.condition();
        case Wait::Kind::EndOfFrame:
            break;
    }
    return false;
}

}  // namespace

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RoutineRun& run = *runs_.emplace_back(std::make_unique<RoutineRun>(std::move(routine), owner));
    run.innermost = run.outermost.handle_;
    run.innermost.promise().run = &run;
    Resume(run);
    return RoutineHandle(run);
}

// Routines hand over to each other through this loop rather than by calling, so the stack never grows.
void Scheduler::Resume(RoutineRun& run) {
    run.isWaiting = false;
    while (run.innermost && !run.isWaiting) {
        run.innermost.resume();
        if (run.innermost.done()) run.innermost = run.innermost.promise().caller;
    }
    if (!run.innermost) run.isOver = true;
}

void Scheduler::CallAfter(float seconds, Callback<> call) {
    const Clock& clock = Clock::Get();
    calls_.push_back({std::move(call), clock.time() + seconds, clock.frame()});
}

void Scheduler::CancelCalls(const Tracked* owner) {
    for (DelayedCall& delayed : calls_) {
        if (delayed.call.IsOwnedBy(owner)) delayed.call = {};
    }
}

void Scheduler::Step() {
    const Clock& clock = Clock::Get();
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.IsLive() && IsDue(run, clock)) Resume(run);
    }
    MakeDueCalls();
}

void Scheduler::MakeDueCalls() {
    const Clock& clock = Clock::Get();
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        DelayedCall& delayed = calls_[i];
        if (delayed.madeInFrame == clock.frame() || clock.time() + Clock::kTolerance < delayed.dueTime) continue;
        std::exchange(delayed.call, {})();
    }
    std::erase_if(calls_, [](const DelayedCall& delayed) { return !delayed.call; });
}

void Scheduler::StepEndOfFrame() {
    for (size_t i = 0, count = runs_.size(); i < count; ++i) {
        RoutineRun& run = *runs_[i];
        if (run.wait.kind == Wait::Kind::EndOfFrame && run.IsLive()) Resume(run);
    }
    Sweep();
}

void Scheduler::Sweep() {
    std::erase_if(runs_, [](const auto& run) { return !run->IsLive(); });
}

}  // namespace vask
