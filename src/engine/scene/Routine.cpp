#include "engine/scene/Routine.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Scheduler.h"

namespace vask {

void Routine::await_suspend(Handle caller) const {
    RoutineRun* run = caller.promise().run;
    handle_.promise() = {run, caller};
    run->innermost = handle_;
}

void Waiting::await_suspend(Routine::Handle routine) {
    RoutineRun& run = *routine.promise().run;
    run.wait = std::move(wait);
    run.waitingSince = Clock::Get().frame();
    run.isWaiting = true;
}

bool RoutineHandle::IsRunning() const {
    return run_ && run_->IsLive();
}

void RoutineHandle::Stop() {
    if (run_) run_->isOver = true;
}

Waiting NextFrame() {
    return {{Wait::Kind::Frame}};
}

Waiting Seconds(float seconds) {
    return {{Wait::Kind::Time, Clock::Get().time() + seconds}};
}

Waiting UnscaledSeconds(float seconds) {
    return {{Wait::Kind::UnscaledTime, Clock::Get().unscaledTime() + seconds}};
}

Waiting Until(std::function<bool()> condition) {
    return {{Wait::Kind::Condition, 0, std::move(condition)}};
}

Waiting EndOfFrame() {
    return {{Wait::Kind::EndOfFrame}};
}

}  // namespace vask
