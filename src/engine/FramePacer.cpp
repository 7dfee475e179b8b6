#include "engine/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace vask {
namespace {

double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FramePacer::FramePacer() : lastFrame_(Now()) {}

double FramePacer::AwaitFrame(int frameRate) {
    // A frame that is on time counts as exactly one period, so the sleep's own jitter never reaches the game.
    const double period = 1.0 / frameRate;
    const double elapsed = Now() - lastFrame_;
    if (elapsed < period) std::this_thread::sleep_for(std::chrono::duration<double>(period - elapsed));

    const double length = std::max(elapsed, period);
    lastFrame_ += length;
    return length;
}

}  // namespace vask
