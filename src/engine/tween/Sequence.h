#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Motion.h"
#include "engine/tween/Tween.h"

namespace vask {

/// Motions, pauses and calls along one time line. Each motion takes its start values when its turn comes.
///
///     seq = Sequence()
///               .Then(MoveBy(object(), {200, 0}, 0.3f).Eased(Ease::OutBack))
///               .Wait(1.2f)
///               .Call([this] { Hide(); })
///               .Play(this);
class [[nodiscard]] Sequence {
public:
    struct Step {
        double start = 0;
        Motion motion;
        bool isDone = false;
    };

    /// Adds a motion after all that came before.
    Sequence& Then(Motion motion);
    /// Adds a motion that starts together with the last step.
    Sequence& Join(Motion motion);
    Sequence& Wait(float seconds);
    /// Adds a call after all that came before. It may kill and start tweens, this one included.
    Sequence& Call(std::function<void()> function);
    /// Runs in real time, whatever the time scale.
    Sequence& Unscaled();

    /// Starts it, and leaves this description empty. It goes on while its objects are hidden, and dies with its owner
    /// or with the target of a motion that it has not finished.
    Tween Play(const Tracked* owner);

private:
    std::vector<Step> steps_;
    double lastStart_ = 0;
    double length_ = 0;
    bool isUnscaled_ = false;
};

}  // namespace vask
