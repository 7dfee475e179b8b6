#pragma once

#include <string>

#include "app/Options.h"
#include "app/WallClock.h"
#include "base/Result.h"
#include "engine/EngineConfig.h"

namespace vask {

/// All that the game takes from the outside world. The same configuration and input give the same run.
struct ApplicationConfig {
    EngineConfig engine;
    std::string saveFolder;
    std::string serverAddress;  ///< Replaces that of the settings, unless empty.

    /// The built-in server tells this time, and the game's clock takes it from there at login.
    WallClock wallClock = SimulatedWallClock();
};

/// Takes what the options leave open from this machine, and finds the assets from the program's folder.
/// The result has no sound or browser, a fixed seed and a simulated clock.
Result<ApplicationConfig> Configure(const GameOptions& options);

}  // namespace vask
