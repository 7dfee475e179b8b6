#pragma once

#include <string_view>

namespace vask {

/// Such as "1.0.0": the version of the project in `CMakeLists.txt`.
std::string_view ApplicationVersion();

}  // namespace vask
