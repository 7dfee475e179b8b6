#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "support/EngineTest.h"
#include "support/SaveKills.h"

namespace vask {
namespace {

/// The game's own program, killed again and again while it saves as play does, through its writer's thread, and
/// started again on the same folder each time.
class KilledGameTest : public EngineTest {
protected:
    /// With its standard output down the pipe.
    Saver StartGame() {
        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("vaskholm-playtest");
        std::vector<std::string> words{program, "--save-dir", folder.path(), "saves"};
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return {};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        pid_t game = 0;
        const int error = posix_spawn(&game, program.c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (error == 0) return {game, ends[0]};
        ADD_FAILURE() << program << ": " << std::strerror(error);
        close(ends[0]);
        return {};
    }

    TempFolder folder;
};

TEST_F(KilledGameTest, EachStartFindsTheLastFinishedSaveOrTheOneInProgress) {
    KillWhileSaving(folder.path(), [this] { return StartGame(); });
}

}  // namespace
}  // namespace vask
