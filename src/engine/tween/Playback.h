#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/tween/Sequence.h"

namespace vask {

/// A sequence as it plays. The `Tweener` owns it, and everyone else holds a `Tween`.
class Playback : public Tracked {
public:
    Playback(const Tracked* owner, std::vector<Sequence::Step> steps, bool isUnscaled);

    bool IsRunning() const;
    bool isUnscaled() const { return isUnscaled_; }

    /// Whether a step that is not over has this target.
    bool Changes(const Tracked& target) const;

    void Advance(float seconds);
    void Kill() { owner_ = nullptr; }

private:
    Ref<const Tracked> owner_;
    std::vector<Sequence::Step> steps_;
    double time_ = 0;
    size_t stepsLeft_;
    bool isUnscaled_;
};

}  // namespace vask
