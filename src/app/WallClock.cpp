/*
 * Makes clocks that count whole seconds, from the machine or from the engine's running time, where
 * 2.9 seconds add 2.
 */
#include "app/WallClock.h"

#include <ctime>

#include "engine/scene/Clock.h"

namespace vask {

WallClock SystemWallClock() {
    return [] { return static_cast<int64_t>(std::time(nullptr)); };
}

WallClock SimulatedWallClock(int64_t start) {
    return [start] { return start + static_cast<int64_t>(Clock::Get().realTime()); };
}

}  // namespace vask
