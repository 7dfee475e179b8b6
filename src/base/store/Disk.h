#pragma once

#include <string>
#include <string_view>

#include "base/Result.h"

namespace vask {

/// The few things that a `FileStore` asks of the file system. Tests stand in for it to fail at any step.
class Disk {
public:
    virtual ~Disk() = default;

    /// True only when nothing is there for certain; a file that is out of reach is not missing.
    virtual bool IsMissing(const std::string& path) = 0;

    virtual Result<std::string> Read(const std::string& path) = 0;

    /// Creates or overwrites a file, and the folders that lead to it, and returns once the bytes are on the device.
    virtual Status Write(const std::string& path, std::string_view bytes) = 0;

    /// Moves a file in one step, replacing what is at `to`.
    virtual Status Rename(const std::string& from, const std::string& to) = 0;

    /// Succeeds also when the file is missing.
    virtual Status Remove(const std::string& path) = 0;

    /// Returns once the changes to the folder's list of names are on the device.
    virtual Status FlushFolder(const std::string& path) = 0;
};

/// The machine's own file system.
Disk& SystemDisk();

}  // namespace vask
