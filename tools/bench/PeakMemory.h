#pragma once

#include <string>
#include <string_view>

namespace vask {

/// With this option the bench is a fresh process that goes through every kind of scene, as a player's game is.
inline constexpr std::string_view kTourOption = "--tour-every-scene";

/// Goes through every kind of scene, prints where the memory peaked, writes the peak in MiB to `peakFile`, and ends
/// the process: in failure if the tour stopped or an error was logged.
[[noreturn]] void TourEverySceneAndExit(const std::string& peakFile);

}  // namespace vask
