#pragma once

#include <memory>
#include <vector>

#include "base/Service.h"
#include "base/math/Random.h"
#include "engine/tween/Playback.h"
#include "engine/tween/Tween.h"

namespace vask {

/// Owns every playing tween and advances them once a frame, oldest first.
class Tweener : public Service<Tweener> {
public:
    Tween Add(std::unique_ptr<Playback> playback);
    void KillAllOf(const Tracked& target);

    /// A tween that is started meanwhile waits for the next frame.
    void Step(float deltaTime, float unscaledDeltaTime);

    /// Shakes draw from a stream of their own, so that they never change the game's luck.
    Random& shakeRandom() { return shakeRandom_; }

private:
    std::vector<std::unique_ptr<Playback>> playbacks_;
    Random shakeRandom_{1};
};

}  // namespace vask
