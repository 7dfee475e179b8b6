/*
 * Runs other programs to their end and provides the scratch folders for their files. Output goes
 * to a log file rather than through a pipe, so a program cannot stall on a full pipe while its
 * parent waits. The log is read once the program has ended and becomes either the result or the
 * text of the error.
 */
#include "cook/sound/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/store/Files.h"

namespace vask {

Result<std::string> RunProgram(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    // The pointers lead into the arguments, which must stay unchanged until the program has been
    // started.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    const ScratchFolder scratch;
    const std::string log = scratch.PathOf("log");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Must follow the opening of the log: standard error becomes a copy of what standard output is
    // at this point.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) return Fail("cannot start {}: {}", arguments[0], std::generic_category().message(error));

    int status = 0;
    const bool isSuccess = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string printed = ReadFile(log).ValueOr("");
    if (!isSuccess) return Fail("{} failed: {}", arguments[0], printed);
    return printed;
}

ScratchFolder::ScratchFolder() {
    std::error_code ignored;  // Without a folder for temporary files, the working folder serves.
    path_ = std::filesystem::temp_directory_path(ignored) / "vaskholm-cook-XXXXXX";
    // mkdtemp puts the real name in place of the Xs, within the string itself.
    if (!mkdtemp(path_.data())) Panic("cannot make the scratch folder " + path_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace vask
