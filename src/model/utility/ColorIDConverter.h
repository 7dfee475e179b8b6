#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// Spells the first three characters of a user id as six colours, and reads them back. The characters count in base
/// 31 although the alphabet has 33, so a "y" or "z" after the first character reads back as another id.
class ColorIDConverter {
public:
    using Colors = std::array<std::string_view, 6>;
    using Values = std::array<int, 6>;  ///< Each from 0 (red) to 6 (black).

    static Result<Colors> ToColors(std::string_view userId);
    static Result<std::string> FromColors(const Colors& colors);
    static Result<std::string> FromValues(const Values& values);
};

}  // namespace vask
