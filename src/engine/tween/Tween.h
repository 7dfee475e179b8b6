#pragma once

#include "base/Ref.h"

namespace vask {

class Playback;

/// A weak handle on a playing motion or sequence. Dropping it stops nothing. See `Motions.h` for making one.
class Tween {
public:
    Tween() = default;
    explicit Tween(Playback& playback);

    bool IsRunning() const;

    /// Stops it where it stands, without its remaining calls. Harmless when it is over or was never started.
    void Kill() const;

private:
    Ref<Playback> playback_;
};

/// Kills every tween that is changing the target or has yet to. The target of a move, scale or turn is the scene
/// object; that of a tint or fade is the component.
void KillTweens(const Tracked& target);

}  // namespace vask
