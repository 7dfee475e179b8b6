#pragma once

#include <filesystem>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// Where the named program keeps this user's files. The folder is not created.
Result<std::filesystem::path> UserDataFolder(std::string_view program);

/// The folder that holds the running program.
Result<std::filesystem::path> ProgramFolder();

}  // namespace vask
