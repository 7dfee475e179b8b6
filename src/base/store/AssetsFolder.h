#pragma once

#include <filesystem>

namespace vask {

/// Where the cooked assets of a program in `programFolder` lie: `../assets` in a build folder, or else
/// `../share/vaskholm/assets`, where an install puts them. Either way the game runs from any working folder.
std::filesystem::path FindAssetsFolder(const std::filesystem::path& programFolder);

}  // namespace vask
