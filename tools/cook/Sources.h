#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace vask {

/// The files at any depth below a folder whose names end in `ending`, sorted. Hidden files and editors' backups are
/// left out, and a missing folder has none.
std::vector<std::filesystem::path> SourcesBelow(const std::filesystem::path& folder, std::string_view ending = "");

}  // namespace vask
