#pragma once

#include <functional>
#include <string>

namespace vask {

/// A way in which a real file system turns writes down, and how it lets them through again.
struct DiskRefusal {
    std::string name;
    bool needsMount;  ///< A small file system of its own on the folder, seen by this process alone.
    void (*refuse)(const std::string& folder);
    void (*allow)(const std::string& folder);
};

/// Runs `body` for each of a full disk, a folder turned read-only and a limit on the size of files, each in a forked
/// copy of the test (see `RunInChild`) since it lasts for the whole process. A refusal that needs a small disk of its
/// own has one mounted on `folder`, and is skipped where the system permits no such mount.
void ForEachRefusal(const std::string& folder, const std::function<void(const DiskRefusal&)>& body);

}  // namespace vask
