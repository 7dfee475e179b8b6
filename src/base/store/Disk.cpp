/*
 * Carries out the `Disk` operations with POSIX and C library calls, and turns `errno` into errors
 * that name the action and the path. Files and folders share one flush, which opens the path anew
 * and calls fsync on it. `Rename` and `Remove` leave the folder unflushed, so a caller that needs
 * the change of names to outlast a power cut calls `FlushFolder` afterwards.
 */
#include "base/store/Disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "base/store/Files.h"

namespace vask {

namespace {

// Reads `errno`, so it must run before any other call that could change it.
Error SystemError(std::string_view action, const std::string& path) {
    return Fail("cannot {} {}: {}", action, path, std::strerror(errno));
}

Status Flush(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return SystemError("open", path);
    // EINVAL comes from a file system that has no such operation, where there is nothing more to be done.
    const Status flushed = fsync(file) == 0 || errno == EINVAL ? Status{} : SystemError("flush", path);
    // Closing comes after the error is built, since close may overwrite `errno`.
    close(file);
    return flushed;
}

class PosixDisk : public Disk {
public:
    bool IsMissing(const std::string& path) override {
        struct stat facts {};
        // Any other failure, such as a folder that may not be searched, counts as not missing.
        return stat(path.c_str(), &facts) != 0 && errno == ENOENT;
    }

    Result<std::string> Read(const std::string& path) override { return ReadFile(path); }

    Status Write(const std::string& path, std::string_view bytes) override {
        const Status written = WriteFile(path, bytes);
        return written ? Flush(path) : written;
    }

    Status Rename(const std::string& from, const std::string& to) override {
        if (std::rename(from.c_str(), to.c_str()) != 0) return SystemError("rename", from);
        return {};
    }

    Status Remove(const std::string& path) override {
        if (unlink(path.c_str()) != 0 && errno != ENOENT) return SystemError("delete", path);
        return {};
    }

    Status FlushFolder(const std::string& path) override { return Flush(path); }
};

}  // namespace

Disk& SystemDisk() {
    static PosixDisk disk;
    return disk;
}

}  // namespace vask
