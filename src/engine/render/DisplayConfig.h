#pragma once

#include <string>

#include "engine/render/Screen.h"

namespace vask {

/// How the display is set up.
struct DisplayConfig {
    std::string title;
    std::string icon;      ///< A sprite's name; empty for none.
    float safeMargin = 0;  ///< Logical pixels at the top and at the bottom that controls keep clear of.

    /// Pixels of the picture that is drawn into while there is no window.
    int offScreenWidth = kScreenWidth;
    int offScreenHeight = kScreenHeight;
};

}  // namespace vask
