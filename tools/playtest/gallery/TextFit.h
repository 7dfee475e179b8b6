#pragma once

#include <string>
#include <vector>

namespace vask {

/// Describes each shown text that overflows its box, or is cut off by the edge of the display or of a clipping box.
/// Rows that are scrolled out of a list count only if they overflow or are cut off at a side.
std::vector<std::string> FindUnfitTexts();

}  // namespace vask
