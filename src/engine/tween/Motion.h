#pragma once

#include <functional>

#include "base/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace vask {

class Sequence;

/// Whether a repeated motion jumps back to its start or plays every second pass backwards.
enum class Loop { Restart, Yoyo };

/// One change over time, described but not yet playing: play it alone or as a step of a `Sequence`.
class [[nodiscard]] Motion {
public:
    /// Shows the change at an eased progress, 0 at its start and 1 at its end.
    using Apply = std::function<void(float progress)>;
    /// Called as the motion begins, to look at the values it starts from.
    using Begin = std::function<Apply()>;

    /// Neither function is called once the target, if there is one, is gone; so they may capture it.
    Motion(const Tracked* target, float seconds, Begin begin);

    /// Replaces the default, `Ease::OutQuad`.
    Motion Eased(Ease ease) &&;
    /// In place of an easing: swings between start and end, reaching the end `count` times, and stays there.
    Motion Flashing(int count) &&;
    Motion Delayed(float seconds) &&;
    /// Plays `passes` times in all; there and back is two passes.
    Motion Looped(int passes, Loop loop) &&;
    Motion Endless(Loop loop) &&;

    /// Short for a sequence of this motion alone.
    Sequence Unscaled() &&;
    Sequence OnComplete(std::function<void()> function) &&;
    Tween Play(const Tracked* owner) &&;

    /// Seconds from the start of the delay to the end of the last pass.
    double Length() const { return delay_ + seconds_ * passes_; }

    bool Changes(const Tracked& target) const { return target_ == &target; }
    bool HasLostTarget() const { return hasTarget_ && !target_; }

    /// Shows the motion as it is `time` seconds after it was started.
    void Show(double time);

private:
    float ProgressAt(double time) const;

    Ref<const Tracked> target_;
    Apply apply_;
    Begin begin_;
    double seconds_;
    double delay_ = 0;
    double passes_ = 1;
    Ease ease_ = Ease::OutQuad;
    Loop loop_ = Loop::Restart;
    int flashes_ = 0;
    bool hasTarget_;
};

}  // namespace vask
