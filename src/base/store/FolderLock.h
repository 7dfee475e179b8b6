#pragma once

#include <string>

#include "base/Result.h"

namespace vask {

/// Keeps a second copy of the game out of a save folder while the first runs, so that neither overwrites the other's
/// progress. It is an advisory lock on a file in the folder, and the system lets go of it when the process ends,
/// however it ends: a crash never locks the player out. Programs that the game starts do not inherit it.
class FolderLock {
public:
    static constexpr char kFileName[] = "in-use.lock";

    /// Holds nothing.
    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;

    /// Fails only when another holder has the folder. Where no lock can be had, as in a read-only folder that has no
    /// lock file, it logs why and gives one that holds nothing: the saves can still be read, and writes will fail on
    /// their own and say so.
    static Result<FolderLock> Take(const std::string& folder);

    bool isHeld() const { return file_ >= 0; }

private:
    explicit FolderLock(int file) : file_(file) {}

    int file_ = -1;
};

}  // namespace vask
