#include "base/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace vask {
namespace {

/// A descriptor for reading is enough to lock, and it does not hinder the folder from turning read-only. On failure,
/// errno tells why the file could not be made.
int OpenLockFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file >= 0) return file;
    // A read-only folder refuses to create, but lets an existing file be opened.
    const int reason = errno;
    const int existing = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (existing < 0) errno = reason;
    return existing;
}

}  // namespace

FolderLock::~FolderLock() {
    if (isHeld()) close(file_);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : file_(std::exchange(other.file_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (isHeld()) close(file_);
        file_ = std::exchange(other.file_, -1);
    }
    return *this;
}

Result<FolderLock> FolderLock::Take(const std::string& folder) {
    std::error_code ignored;  // A folder that could not be made shows when the file is opened.
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + '/' + kFileName;
    const int file = OpenLockFile(path);
    if (file < 0) {
        LogWarning("{} cannot be made, so nothing keeps a second copy out: {}", path, std::strerror(errno));
        return FolderLock();
    }
    if (flock(file, LOCK_EX | LOCK_NB) == 0) return FolderLock(file);
    const int reason = errno;
    close(file);
    if (reason == EWOULDBLOCK) return Fail("{} is in use by another copy of the game", folder);
    LogWarning("{} cannot be locked, so nothing keeps a second copy out: {}", path, std::strerror(reason));
    return FolderLock();
}

}  // namespace vask
