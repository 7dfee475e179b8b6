#pragma once

#include <cstdint>
#include <functional>

namespace vask {

/// Tells the device's time in Unix seconds.
using WallClock = std::function<int64_t()>;

/// 1 April 2026, 06:00 UTC: far from the change of day, so that a run of some hours stays within one.
constexpr int64_t kSimulatedStartTime = 1'775'023'200;

/// The machine's own clock.
WallClock SystemWallClock();

/// Shows `start` when the game starts and advances with its frames, so that every run sees the same times.
WallClock SimulatedWallClock(int64_t start = kSimulatedStartTime);

}  // namespace vask
