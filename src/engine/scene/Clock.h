#pragma once

#include <cstdint>

#include "base/Service.h"

namespace vask {

/// Game time. It never reads the machine's clock: it is told how long each frame took, so a test can run hours of
/// play in seconds and get the same result every time.
class Clock : public Service<Clock> {
public:
    /// A longer frame (a stall, a suspended process) counts as this long in all but `realTime`.
    static constexpr double kLongestFrame = 0.1;

    /// Sums of frame times fall short of round numbers by less than this; waits allow for it.
    static constexpr double kTolerance = 1e-6;

    float timeScale = 1;
    double fixedStep = 1.0 / 60;
    int targetFrameRate = 60;

    void BeginFrame(double realSeconds);

    /// Whether another fixed step is due in this frame. While it answers yes, `deltaTime` is the fixed step.
    bool TakeFixedStep();

    /// Leaves the next frame without fixed steps.
    void SkipFixedSteps() { isSkippingFixedSteps_ = true; }

    /// How far this frame lies between the last fixed step (0) and the next (1).
    float fixedFraction() const;

    int64_t frame() const { return frame_; }
    float deltaTime() const { return isInFixedStep_ ? static_cast<float>(fixedStep) : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }

    /// Seconds since the start, stalls included.
    double realTime() const { return realTime_; }

private:
    int64_t frame_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double realTime_ = 0;
    double unsteppedTime_ = 0;
    bool isInFixedStep_ = false;
    bool isSkippingFixedSteps_ = false;
};

inline float DeltaTime() {
    return Clock::Get().deltaTime();
}

inline float UnscaledDeltaTime() {
    return Clock::Get().unscaledDeltaTime();
}

inline float FixedDeltaTime() {
    return static_cast<float>(Clock::Get().fixedStep);
}

}  // namespace vask
