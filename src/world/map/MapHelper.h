#pragma once

#include <string>

namespace vask {

/// Facts about the active scene.
struct MapHelper {
    /// In the selected language; the scene's own name when the map table does not list it.
    static std::string GetCurrentMapName();
};

}  // namespace vask
