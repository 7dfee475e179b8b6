#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vask {

/// All that the engine takes from the outside world. Left as it is, it runs without window, sound or network.
struct EngineConfig {
    std::string assetsFolder;
    uint64_t seed = 1;
    std::string language = "en";
};

}  // namespace vask
