/*
 * Starts the running program again as a child process, through its link in /proc, and collects the
 * resource usage of that child alone.
 */
#include "bench/Fresh.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vask {

std::optional<rusage> RunAfresh(std::vector<std::string> arguments) {
    std::string program = "/proc/self/exe";
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    rusage usage{};
    // The wait is reached just when the spawn succeeded. A status of 0 means an exit code of 0 and
    // no fatal signal.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
        wait4(child, &status, 0, &usage) != child || status != 0) {
        return std::nullopt;
    }
    return usage;
}

}  // namespace vask
