/*
 * Runs the state machine of one animator. Play, SetTrigger and OnEnable all start a state through
 * Enter, which resets the clock and the event cursor; Advance then moves time, shows the pose and
 * raises due events. OnCreate must have checked the states and bound their tracks first, because
 * Advance relies on positive lengths and resolvable `next` names.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animators.h"
#include "engine/scene/SceneObject.h"

namespace vask {

void Animator::Play(std::string_view name, float normalizedTime) {
    AnimationState* state = Find(&AnimationState::name, name);
    if (!state) return LogError("{}: no animation state \"{}\"", object().Path(), name);

    // A looping state of length 2 played at 2.25 wraps to 0.25 and starts at 0.5 s; a state that
    // does not loop is clamped to its end.
    if (state->isLooping) normalizedTime -= std::floor(normalizedTime);
    Enter(*state, std::clamp(normalizedTime, 0.0f, 1.0f) * state->length);
}

void Animator::SetTrigger(std::string_view trigger) {
    AnimationState* state = Find(&AnimationState::trigger, trigger);
    if (!state) return LogError("{}: no animation trigger \"{}\"", object().Path(), trigger);
    Enter(*state, 0);
}

void Animator::OnCreate() {
    for (AnimationState& state : states) {
        if (const Status sound = Check(state); !sound) {
            LogError("{}: animation state \"{}\": {}", object().Path(), state.name, sound.error().message);
            // A hook may already have chosen a state, and clearing the list would leave this
            // pointer dangling.
            state_ = nullptr;
            return states.clear();
        }
        for (Track& track : state.tracks) track.Bind(object());
    }
}

void Animator::OnEnable() {
    // Keeps a state picked before this hook instead of restarting the first. The exchange uses the
    // flag up, so the next showing starts anew.
    if (std::exchange(isChosenEarly_, false) && state_) {
        ShowPose();
    } else if (!states.empty()) {
        Enter(states.front(), 0);
    }
    Animators::Get().Add(*this);
}

Status Animator::Check(const AnimationState& state) {
    if (state.length <= 0) return Fail("its length must be above 0");
    if (!state.next.empty() && !Find(&AnimationState::name, state.next)) return Fail("no state \"{}\"", state.next);

    // RaiseDueEvents stops at the first event not yet due, so one out of order would fire late.
    // Equal times are fine.
    float earliest = 0;
    for (const AnimationEvent& event : state.events) {
        if (event.time < earliest || event.time > state.length) return Fail("an event is out of order or past the end");
        earliest = event.time;
    }
    return {};
}

AnimationState* Animator::Find(std::string AnimationState::*key, std::string_view value) {
    for (AnimationState& state : states) {
        if (state.*key == value) return &state;
    }
    return nullptr;
}

void Animator::Enter(AnimationState& state, float time) {
    state_ = &state;
    time_ = time;
    isHolding_ = false;
    isChosenEarly_ = object().isShown() && isEnabled() && !isRunning();
    ++entries_;
    // Skips only events strictly before the start; one exactly at `time` still fires.
    nextEvent_ = 0;
    while (nextEvent_ < state.events.size() && state.events[nextEvent_].time < time) ++nextEvent_;
    ShowPose();
}

void Animator::Advance(float seconds) {
    if (!state_ || isHolding_ || seconds * speed <= 0) return;
    time_ += seconds * speed;

    // One long frame may cross several ends, and no event on the way is to be missed.
    for (;;) {
        ShowPose();
        // Events come before the end check, so one placed exactly at `length` still fires.
        if (!RaiseDueEvents() || time_ < state_->length) return;

        isHolding_ = !state_->isLooping && state_->next.empty();
        if (isHolding_) return;
        // With length 0.3 and time 0.35, the next state gets 0.05. It is entered at 0 and moved on
        // afterwards, so its events within the surplus are raised by the next pass.
        const float surplus = time_ - state_->length;
        Enter(state_->isLooping ? *state_ : *Find(&AnimationState::name, state_->next), 0);
        time_ = surplus;
    }
}

/// False when an event has hidden the animator or started a state, which ends this frame's work.
bool Animator::RaiseDueEvents() {
    // Compares entries rather than states, since an event may restart the very state that is
    // playing.
    const unsigned entry = entries_;
    while (nextEvent_ < state_->events.size() && state_->events[nextEvent_].time <= time_) {
        // The cursor moves before the call, because the call may enter a state and reset it.
        state_->events[nextEvent_++].call.Emit();
        if (entries_ != entry || !isRunning()) return false;
    }
    return true;
}

void Animator::ShowPose() const {
    for (const Track& track : state_->tracks) track.Show(std::min(time_, state_->length), state_->length);
}

}  // namespace vask
