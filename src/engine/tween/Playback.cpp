/*
 * Runs the steps of a sequence against one clock. Advance() shows the steps that are due, and
 * IsRunning() turns false once the owner is gone, no steps are left or an unfinished step has lost
 * its target. Kill() works by letting go of the owner.
 */
#include "engine/tween/Playback.h"

namespace vask {

Playback::Playback(const Tracked* owner, std::vector<Sequence::Step> steps, bool isUnscaled)
    : owner_(owner), steps_(std::move(steps)), stepsLeft_(steps_.size()), isUnscaled_(isUnscaled) {}

bool Playback::IsRunning() const {
    if (!owner_ || stepsLeft_ == 0) return false;
    for (const Sequence::Step& step : steps_) {
        if (!step.isDone && step.motion.HasLostTarget()) return false;
    }
    return true;
}

bool Playback::Changes(const Tracked& target) const {
    for (const Sequence::Step& step : steps_) {
        if (!step.isDone && step.motion.Changes(target)) return true;
    }
    return false;
}

void Playback::Advance(float seconds) {
    // Frames that add up to a step's length on paper must not fall short of it by a rounding error.
    constexpr double kTolerance = 1e-6;

    time_ += seconds;
    for (Sequence::Step& step : steps_) {
        if (step.isDone) continue;
        const double time = time_ - step.start;
        // Steps are stored by rising start, so the first that is not due ends the pass. Running is
        // checked again for each step, since a call shown just before may have killed this tween.
        if (time + kTolerance < 0 || !IsRunning()) return;

        step.isDone = time + kTolerance >= step.motion.Length();
        // Counted before it is shown, so a function called by the last step already finds the
        // tween over.
        if (step.isDone) --stepsLeft_;
        step.motion.Show(step.isDone ? step.motion.Length() : time);
    }
}

}  // namespace vask
