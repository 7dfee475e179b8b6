#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace vask {

/// Runs a program from the search path, without a shell, and yields all that it printed. Fails unless it exits with 0.
Result<std::string> RunProgram(std::vector<std::string> arguments);

/// A folder for the files that programs hand to each other. It is gone when this is.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string PathOf(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace vask
