#pragma once

#include <string_view>

#include "base/Result.h"

namespace vask {

/// Fails on broken markup, and on all that the SVG loader would drop or draw wrongly without a word.
Status CheckSvg(std::string_view markup);

}  // namespace vask
