/*
 * Derives folders from environment variables and from Linux's /proc, and reports a failure as a
 * Result.
 */
#include "engine/system/Folders.h"

#include <cstdlib>

namespace vask {
namespace {

std::filesystem::path PathInVariable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable gives an empty path, which is not absolute, so the caller moves on.
    return value ? value : "";
}

}  // namespace

Result<std::filesystem::path> UserDataFolder(std::string_view program) {
    // A relative value is passed over too: "data" here with HOME=/home/me gives
    // /home/me/.local/share/program.
    if (const auto data = PathInVariable("XDG_DATA_HOME"); data.is_absolute()) return data / program;
    if (const auto home = PathInVariable("HOME"); home.is_absolute()) return home / ".local/share" / program;
    return Fail("there is no data folder: neither XDG_DATA_HOME nor HOME is set");
}

Result<std::filesystem::path> ProgramFolder() {
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return Fail("cannot find the program's folder: {}", error.message());
    return program.parent_path();
}

}  // namespace vask
