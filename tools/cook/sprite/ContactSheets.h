#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "base/Result.h"

namespace vask {

/// Writes `sheet-1.png`, `sheet-2.png`... into `folder`: the sprites at their size in the game, with their names.
/// It shows those whose path, or whose folder below `art`, starts with `prefix`, and returns the errors that it met.
std::vector<Error> WriteContactSheets(const std::filesystem::path& art, std::string_view prefix,
                                      const std::filesystem::path& folder);

}  // namespace vask
