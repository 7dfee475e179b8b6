#include "base/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace vask {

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
    // A descriptor for reading is enough to lock, and does not hinder the folder from turning read-only. A file that
    // is there already opens even in a read-only folder.
    const int file = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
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
