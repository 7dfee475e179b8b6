#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vask {

/// The runs of characters between white space.
std::vector<std::string> WordsOf(std::string_view text);

/// Whether a name is safe as a path below the assets folder: letters, digits, `_` and `-` between single slashes.
bool IsAssetPath(std::string_view path);

}  // namespace vask
