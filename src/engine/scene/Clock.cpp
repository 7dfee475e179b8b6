#include "engine/scene/Clock.h"

#include <algorithm>
#include <utility>

namespace vask {

void Clock::BeginFrame(double realSeconds) {
    const double unscaled = std::clamp(realSeconds, 0.0, kLongestFrame);
    const double scaled = unscaled * timeScale;

    ++frame_;
    realTime_ += std::max(realSeconds, 0.0);
    unscaledTime_ += unscaled;
    time_ += scaled;
    unscaledDeltaTime_ = static_cast<float>(unscaled);
    deltaTime_ = static_cast<float>(scaled);
    unsteppedTime_ = std::exchange(isSkippingFixedSteps_, false) ? 0 : unsteppedTime_ + scaled;
}

bool Clock::TakeFixedStep() {
    isInFixedStep_ = unsteppedTime_ + kTolerance >= fixedStep;
    if (isInFixedStep_) unsteppedTime_ -= fixedStep;
    return isInFixedStep_;
}

float Clock::fixedFraction() const {
    return static_cast<float>(std::clamp(unsteppedTime_ / fixedStep, 0.0, 1.0));
}

}  // namespace vask
