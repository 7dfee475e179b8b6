#pragma once

#include <string>

#include "base/Result.h"

namespace vask {

/// Writes a PNG of the whole current map, without the screens, at a third of its size.
Status SaveMapPicture(const std::string& file);

}  // namespace vask
