#pragma once

namespace vask {

/// Keeps a frame rate by sleeping.
class FramePacer {
public:
    FramePacer();

    /// Sleeps until the next frame is due and gives the real seconds since the last one.
    double AwaitFrame(int frameRate);

private:
    double lastFrame_;
};

}  // namespace vask
