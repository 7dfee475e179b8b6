#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Fields.h"
#include "base/Ref.h"
#include "engine/scene/Operation.h"
#include "engine/scene/Routine.h"

namespace vask {

class SceneObject;

/// One behaviour or look of a scene object. It runs while it is enabled and its object is shown.
/// List what content may set with `FIELDS` and what content may call with `OPERATIONS`.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in a constructor; `OnCreate` is the first place.
    SceneObject& object() const { return *object_; }

    bool isEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);

    /// Enabled and shown: between `OnEnable` and `OnDisable`.
    bool isRunning() const { return isRunning_; }

    /// The name of the component's class, for messages and tools.
    std::string TypeName() const;

    /// Runs the routine up to its first wait. It ends when the object is hidden or destroyed, so the object must be
    /// shown by now.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines() { ++routineGeneration_; }

    /// Calls after that much game time, even if the object is hidden by then, but not once it is destroyed.
    void CallAfter(float seconds, std::function<void()> call);
    void CancelCalls();

    /// Called by the physics, after a fixed step, with the other party of a contact.
    virtual void OnTriggerEnter(SceneObject& /*other*/) {}
    virtual void OnTriggerExit(SceneObject& /*other*/) {}
    virtual void OnCollisionEnter(SceneObject& /*other*/) {}
    virtual void OnCollisionExit(SceneObject& /*other*/) {}

protected:
    /// Once, shown or not, when all that was loaded with it exists and has its fields; parents before children.
    virtual void OnCreate() {}

    /// Whenever it begins or ceases to run.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    /// Once, before its first update. Among those that start in one frame, a lower `StartOrder` goes first.
    virtual void OnStart() {}
    virtual int StartOrder() const { return 0; }

    /// Once, if `OnCreate` was called, while all that goes with it still exists.
    virtual void OnDestroy() {}

    /// A direct child of the object was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Stage;
    friend class UpdateList;
    friend struct RoutineRun;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };
    static constexpr int kUnlisted = -1;
    static constexpr int kNeverListed = -2;

    // Left as they are, these take the component off their list, so only real overrides cost anything.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void Create();
    void RefreshRunning();

    SceneObject* object_ = nullptr;
    int listSlots_[kPhaseCount] = {kUnlisted, kUnlisted, kUnlisted};
    unsigned routineGeneration_ = 0;
    bool isEnabled_ = true;
    bool isCreated_ = false;
    bool isStarted_ = false;
    bool isRunning_ = false;
};

}  // namespace vask
