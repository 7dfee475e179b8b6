#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// Every byte of a file.
Result<std::string> ReadFile(const std::string& path);

/// Creates or overwrites a file, and the folders that lead to it. What must survive a crash goes in a `FileStore`.
Status WriteFile(const std::string& path, std::string_view bytes);

}  // namespace vask
