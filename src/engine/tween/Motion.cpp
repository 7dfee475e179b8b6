/*
 * Works out what a motion shows at a given time. The builder methods move the motion along a chain
 * of temporaries. Show() then waits out the delay, takes the start values once and passes on what
 * ProgressAt() makes of the time.
 */
#include "engine/tween/Motion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/Sequence.h"

namespace vask {
namespace {

/// Rises from 0 to 1 and falls back again, in two units of `x`.
double PingPong(double x) {
    // 0 gives 0, 0.5 gives 0.5, 1 gives 1 and 2 gives 0 again.
    return std::abs(x - 2 * std::floor(x / 2 + 0.5));
}

}  // namespace

Motion::Motion(const Tracked* target, float seconds, Begin begin)
    : target_(target), begin_(std::move(begin)), seconds_(std::max(seconds, 0.0f)), hasTarget_(target != nullptr) {}

Motion Motion::Eased(Ease ease) && {
    ease_ = ease;
    return std::move(*this);
}

Motion Motion::Flashing(int count) && {
    flashes_ = count;
    return std::move(*this);
}

Motion Motion::Delayed(float seconds) && {
    delay_ = seconds;
    return std::move(*this);
}

Motion Motion::Looped(int passes, Loop loop) && {
    passes_ = std::max(passes, 1);
    loop_ = loop;
    return std::move(*this);
}

Motion Motion::Endless(Loop loop) && {
    // Infinity times a length of 0 would make Length() NaN, so a motion without length keeps its
    // finite passes.
    if (seconds_ > 0) passes_ = std::numeric_limits<double>::infinity();
    loop_ = loop;
    return std::move(*this);
}

Sequence Motion::Unscaled() && {
    return std::move(Sequence().Then(std::move(*this)).Unscaled());
}

Sequence Motion::OnComplete(std::function<void()> function) && {
    return std::move(Sequence().Then(std::move(*this)).Call(std::move(function)));
}

Tween Motion::Play(const Tracked* owner) && {
    return Sequence().Then(std::move(*this)).Play(owner);
}

void Motion::Show(double time) {
    if (time < delay_) return;
    // Begun only after the delay, so the start values are those of that moment.
    if (!apply_) apply_ = begin_();
    apply_(ProgressAt(time));
}

float Motion::ProgressAt(double time) const {
    const bool isOver = time >= Length();
    // A motion of 0 seconds is over as soon as its delay is, so it never divides by zero.
    const double passes = isOver ? passes_ : (time - delay_) / seconds_;
    // The end needs its own case: the fraction of a whole number of passes is 0, not 1.
    double phase = isOver ? 1 : passes - std::floor(passes);
    // Two passes end at 0, back at the start, and three end at 1.
    if (loop_ == Loop::Yoyo) phase = PingPong(passes);

    // Three flashes span 5 units and reach the end at 1, 3 and 5.
    if (flashes_ > 0) return static_cast<float>(PingPong(phase * (2 * flashes_ - 1)));
    return Evaluate(ease_, static_cast<float>(phase));
}

}  // namespace vask
