#include <unistd.h>

#include <cstdio>

#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "support/EngineTest.h"
#include "support/SaveKills.h"

namespace vask {
namespace {

/// Starts the game's save as a new run does, sends down the pipe the `homeBackCount` that it found, and then saves, one
/// after another and each with the next count, until it is killed. The count of each finished write follows.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int pipe) {
    SavePersistence persistence(folder);
    if (!persistence.Start()) _exit(2);
    SaveData& save = persistence.data();
    while (dprintf(pipe, "%d\n", save.homeBackCount) > 0) {
        ++save.homeBackCount;
        if (!persistence.SaveImmediate()) _exit(3);
    }
    _exit(4);
}

/// The save code alone, in a forked copy of the test, on the real disk. `KilledGameTest` kills the game itself.
class SaveKillTest : public EngineTest {
protected:
    Saver StartChild() {
        int ends[2];
        if (pipe(ends) != 0) return {};
        const pid_t id = fork();
        if (id == 0) {
            close(ends[0]);
            SaveUntilKilled(folder.path(), ends[1]);
        }
        close(ends[1]);
        return {id, ends[0]};
    }

    TempFolder folder;
};

TEST_F(SaveKillTest, AKilledWriteLeavesTheLastFinishedSaveOrTheOneInProgress) {
    KillWhileSaving(folder.path(), [this] { return StartChild(); });
}

}  // namespace
}  // namespace vask
