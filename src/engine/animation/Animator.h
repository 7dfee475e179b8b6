#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "engine/animation/Track.h"
#include "engine/scene/Component.h"

namespace vask {

/// A call at one moment of a state.
struct AnimationEvent {
    float time = 0;  ///< Seconds into the state.
    Operation call;

    FIELDS(time, call)
};

/// One named animation. At its end it loops, hands over to `next`, or holds its last pose.
struct AnimationState {
    std::string name;
    std::string trigger;  ///< Starts this state, from whichever is playing.
    float length = 1;     ///< Seconds.
    bool isLooping = false;
    std::string next;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  ///< In order of time.

    FIELDS(name, trigger, length, isLooping, next, tracks, events)
};

/// Plays one of its states at a time, in game time, and starts the first anew whenever it is shown.
///
///     "Animator": {"states": [{
///         "name": "burst", "length": 0.3,
///         "tracks": [{"sheet": "Effect/spark", "alpha": [{"time": 0.2, "value": 1}, {"time": 0.3, "value": 0}]}],
///         "events": [{"time": 0.3, "call": "SelfClose"}]
///     }]}
class Animator final : public Component {
public:
    std::vector<AnimationState> states;
    float speed = 1;  ///< 0 pauses it; it does not run backwards.

    FIELDS(states, speed)

    /// `normalizedTime` is the share of the state to skip, its events included. A looping state wraps it around.
    void Play(std::string_view name, float normalizedTime = 0);
    void SetTrigger(std::string_view trigger);

    /// Empty when there is no state.
    std::string_view stateName() const { return state_ ? state_->name : std::string_view(); }

private:
    friend class Animators;

    void OnCreate() override;
    void OnEnable() override;

    Status Check(const AnimationState& state);
    AnimationState* Find(std::string AnimationState::*key, std::string_view value);
    void Enter(AnimationState& state, float time);
    void Advance(float seconds);
    bool RaiseDueEvents();
    void ShowPose() const;

    AnimationState* state_ = nullptr;
    float time_ = 0;
    size_t nextEvent_ = 0;
    unsigned entries_ = 0;  ///< Tells that an event has started a state.
    bool isHolding_ = false;
    bool isChosenEarly_ = false;  ///< By a hook that came before `OnEnable` as the object was being shown.
    bool isListed_ = false;
};

}  // namespace vask
