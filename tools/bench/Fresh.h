#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace vask {

/// Runs this program afresh with `arguments` and waits for it to end: what the kernel counted of its run, or nothing
/// if it could not be started or did not end in success.
std::optional<rusage> RunAfresh(std::vector<std::string> arguments);

}  // namespace vask
