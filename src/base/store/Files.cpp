/*
 * Reads and writes whole files through C streams, which their owning pointer closes on every way
 * out; errors carry the path and the system's reason.
 */
#include "base/store/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace vask {

namespace {

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

}  // namespace

Result<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) return Fail("{}: {}", path, std::strerror(errno));
    std::string bytes;
    std::error_code hasNoSize;
    // The size only saves reallocations. The loop reads to the end whatever it says, so a file
    // that grows or has no size is still read in full.
    if (const auto expected = std::filesystem::file_size(path, hasNoSize); !hasNoSize) bytes.reserve(expected);
    char block[16 * 1024];
    while (const size_t size = std::fread(block, 1, sizeof block, file.get())) bytes.append(block, size);
    // fread gives 0 both at the end and on an error, and only this tells them apart.
    if (std::ferror(file.get())) return Fail("{}: {}", path, std::strerror(errno));
    return bytes;
}

Status WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that could not be made shows when the file is opened.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    // Opening empties an existing file, so a write that fails later has already lost the old
    // bytes.
    const File file(std::fopen(path.c_str(), "wb"));
    // Empty input skips fwrite, which would return 0 and look like a failure. Flushing here brings
    // out errors that would otherwise surface in fclose, whose result is dropped.
    const bool isWritten = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
                           std::fflush(file.get()) == 0;
    if (!isWritten) return Fail("{}: {}", path, std::strerror(errno));
    return {};
}

}  // namespace vask
