#pragma once

#include <memory>
#include <vector>

#include "base/Callback.h"
#include "base/Service.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vask {

/// One started routine, with the routines that it is awaiting.
struct RoutineRun : Tracked {
    RoutineRun(Routine started, Component& startedBy)
        : outermost(std::move(started)), owner(startedBy), generation(startedBy.routineGeneration_) {}

    bool IsLive() const { return !isOver && owner && owner->routineGeneration_ == generation; }

    Routine outermost;
    Routine::Handle innermost;
    Ref<Component> owner;
    unsigned generation;
    Wait wait;
    int64_t waitingSince = 0;
    bool isWaiting = false;
    bool isOver = false;
};

/// Resumes routines and makes delayed calls, each in the order in which they were started.
class Scheduler : public Service<Scheduler> {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void CallAfter(float seconds, Callback<> call);
    void CancelCalls(const Tracked* owner);

    void Step();
    void StepEndOfFrame();

    /// Frees the routines that have ended. None may be running.
    void Sweep();

private:
    struct DelayedCall {
        Callback<> call;
        double dueTime = 0;
        int64_t madeInFrame = 0;
    };

    static void Resume(RoutineRun& run);
    void MakeDueCalls();

    std::vector<std::unique_ptr<RoutineRun>> runs_;
    std::vector<DelayedCall> calls_;
};

}  // namespace vask
