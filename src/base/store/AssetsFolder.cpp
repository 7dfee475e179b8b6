/*
 * Looks on the disk for an assets folder beside the program's own, and otherwise returns the
 * installed path without checking it.
 */
#include "base/store/AssetsFolder.h"

namespace vask {

std::filesystem::path FindAssetsFolder(const std::filesystem::path& programFolder) {
    const std::filesystem::path prefix = programFolder.parent_path();
    std::error_code ignored;
    if (std::filesystem::is_directory(prefix / "assets", ignored)) return prefix / "assets";
    return prefix / "share" / "vaskholm" / "assets";
}

}  // namespace vask
