#pragma once

#include <span>
#include <string>

namespace vask {

/// A way in which a real file system turns writes down, and how it lets them through again.
struct DiskRefusal {
    std::string name;
    bool needsMount;  ///< A small file system of its own on the folder, from `MountSmallDisk`.
    void (*refuse)(const std::string& folder);
    void (*allow)(const std::string& folder);
};

/// A full disk, a folder turned read-only and a limit on the size of files. Each lasts for the whole process, so
/// call them from `RunInChild`.
std::span<const DiskRefusal> DiskRefusals();

/// Mounts a file system of a few pages on the folder, seen by this process alone. False, with `errno` set, where the
/// system does not permit it.
bool MountSmallDisk(const std::string& folder);

}  // namespace vask
