#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::microseconds;

/// A number from the environment, for running the test at length or repeating a failure.
uint64_t FromEnvironment(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// Starts the game's save as a new run does, sends down the pipe the `homeBackCount` that it found, and then saves, one
/// after another and each with the next count, until it is killed. The count of each finished write follows.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int pipe) {
    SavePersistence persistence(folder);
    if (!persistence.Start()) _exit(2);
    SaveData& save = persistence.data();
    while (write(pipe, &save.homeBackCount, sizeof save.homeBackCount) == sizeof save.homeBackCount) {
        ++save.homeBackCount;
        if (!persistence.SaveImmediate()) _exit(3);
    }
    _exit(4);
}

/// Runs the real save path in a child process on the real disk, kills it at random moments with no chance to tidy up,
/// and starts again on the same folder each time, as a player whose machine dies over and over would. Each child's
/// start is the check of the kill before it.
class SaveKillTest : public EngineTest {
protected:
    struct Child {
        pid_t id = 0;
        int pipe = -1;
    };

    Child StartChild() {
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

    /// How long a write takes here, so that the kills fall across whole writes. Leaves save 1 behind.
    Microseconds TimeOfAWrite() {
        SavePersistence persistence(folder.path());
        EXPECT_TRUE(persistence.Start());
        constexpr int kWrites = 3;
        const Clock::time_point start = Clock::now();
        for (int count = 0; count < kWrites; ++count) EXPECT_TRUE(persistence.SaveImmediate());
        persistence.data().homeBackCount = 1;
        EXPECT_TRUE(persistence.SaveImmediate());
        return std::chrono::duration_cast<Microseconds>(Clock::now() - start) / kWrites;
    }

    std::vector<std::string> SetAside() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
            if (entry.path().extension() == ".broken") names.push_back(entry.path().filename());
        }
        return names;
    }

    TempFolder folder;
};

TEST_F(SaveKillTest, AKilledWriteLeavesTheLastFinishedSaveOrTheOneInProgress) {
    const uint64_t seed = FromEnvironment("VASKHOLM_SAVE_KILL_SEED", std::random_device()());
    // Each start reads the whole save, which the sanitisers make slow; VASKHOLM_SAVE_KILLS=1000 is the long run.
    const uint64_t kills = FromEnvironment("VASKHOLM_SAVE_KILLS", 40);
    SCOPED_TRACE(fmt::format("repeat with VASKHOLM_SAVE_KILL_SEED={}", seed));
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int64_t> pause(0, 2 * TimeOfAWrite().count());
    int finished = 1;
    int betweenRenames = 0;
    int inProgressFound = 0;
    uint64_t round = 0;

    // The last round only checks the kill before it.
    for (; round <= kills && !HasFailure(); ++round) {
        const Child child = StartChild();
        ASSERT_GT(child.id, 0);
        ASSERT_GE(child.pipe, 0);
        // Before the start has read the save, or after it and up to two more writes.
        const int messagesFirst = round == kills ? 1 : std::uniform_int_distribution(0, 3)(random);
        std::vector<int> messages(messagesFirst);
        for (int& message : messages) ASSERT_EQ(read(child.pipe, &message, sizeof message), sizeof message);
        if (round < kills) std::this_thread::sleep_for(Microseconds(pause(random)));
        ::kill(child.id, SIGKILL);
        int status = 0;
        waitpid(child.id, &status, 0);
        for (int message = 0; read(child.pipe, &message, sizeof message) == sizeof message;)
            messages.push_back(message);
        close(child.pipe);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << round << ": the saving child stopped by itself, " << status;

        if (!messages.empty()) {
            const int found = messages.front();
            EXPECT_TRUE(found == finished || found == finished + 1)
                << "kill " << round << ": the start found save " << found << " after save " << finished << " finished";
            inProgressFound += found > finished;
            finished = messages.back();
        }
        EXPECT_THAT(SetAside(), testing::IsEmpty()) << "kill " << round << ": a damaged save was found";
        betweenRenames += !std::filesystem::exists(folder.path() / SaveFiles::kMain);
    }
    fmt::print("{} kills: {} between the two renames, {} found the write in progress whole\n", std::min(round, kills),
               betweenRenames, inProgressFound);
}

}  // namespace
}  // namespace vask
