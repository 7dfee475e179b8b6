#pragma once

#include <string>
#include <string_view>

namespace vask {

/// With this option and a save folder, the bench is a fresh process that only starts the game.
inline constexpr std::string_view kDrawTitleOption = "--draw-title";

/// Starts as the game does, in a window if there is a display, and ends the process once the title is drawn.
[[noreturn]] void DrawTitleAndExit(const std::string& saveFolder);

}  // namespace vask
