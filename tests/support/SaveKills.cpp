#include "support/SaveKills.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

using Clock = std::chrono::steady_clock;
using Microseconds = std::chrono::microseconds;

/// A number from the environment, for running the test at length or repeating a failure.
uint64_t FromEnvironment(const char* name, uint64_t fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

/// How long a write takes here, so that the kills fall across whole writes. Leaves save 1 behind.
Microseconds TimeOfAWrite(const std::filesystem::path& folder) {
    SavePersistence persistence(folder);
    EXPECT_TRUE(persistence.Start());
    constexpr int kWrites = 3;
    const Clock::time_point start = Clock::now();
    for (int count = 0; count < kWrites; ++count) EXPECT_TRUE(persistence.SaveImmediate());
    persistence.data().homeBackCount = 1;
    EXPECT_TRUE(persistence.SaveImmediate());
    return std::chrono::duration_cast<Microseconds>(Clock::now() - start) / kWrites;
}

std::vector<std::string> SetAside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".broken") names.push_back(entry.path().filename());
    }
    return names;
}

/// The counts that come down a saver's pipe. A line that the kill cut short was never sent whole, and is dropped.
class Counts {
public:
    explicit Counts(int pipe) : file_(fdopen(pipe, "r")) {}
    ~Counts() { std::fclose(file_); }
    Counts(const Counts&) = delete;
    Counts& operator=(const Counts&) = delete;

    /// Waits for the next one; none once the saver has ended.
    std::optional<int> Next() {
        char line[32];
        if (!std::fgets(line, sizeof line, file_)) return std::nullopt;
        const std::string_view text(line);
        if (!text.ends_with('\n')) return std::nullopt;
        int count = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, count);
        if (error != std::errc() || end != text.data() + text.size() - 1) {
            ADD_FAILURE() << "the saver wrote \"" << text << "\" in place of a count";
            return std::nullopt;
        }
        return count;
    }

    void ReadToTheEnd(std::vector<int>& counts) {
        while (const std::optional<int> count = Next()) counts.push_back(*count);
    }

private:
    FILE* file_;
};

}  // namespace

void KillWhileSaving(const std::filesystem::path& folder, const std::function<Saver()>& start) {
    const uint64_t seed = FromEnvironment("VASKHOLM_SAVE_KILL_SEED", std::random_device()());
    // Each start reads the whole save, which the sanitisers make slow; VASKHOLM_SAVE_KILLS=1000 is the long run.
    const uint64_t kills = FromEnvironment("VASKHOLM_SAVE_KILLS", 40);
    SCOPED_TRACE(fmt::format("repeat with VASKHOLM_SAVE_KILL_SEED={}", seed));
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int64_t> pause(0, 2 * TimeOfAWrite(folder).count());
    int finished = 1;
    int betweenRenames = 0;
    int inProgressFound = 0;
    uint64_t round = 0;

    // The last round only checks the kill before it.
    for (; round <= kills && !testing::Test::HasFailure(); ++round) {
        const Saver saver = start();
        ASSERT_GT(saver.id, 0);
        ASSERT_GE(saver.pipe, 0);
        Counts pipe(saver.pipe);
        // Before the start has read the save, or after it and up to two more writes.
        const int countsFirst = round == kills ? 1 : std::uniform_int_distribution(0, 3)(random);
        std::vector<int> counts;
        for (int i = 0; i < countsFirst; ++i) {
            const std::optional<int> count = pipe.Next();
            if (!count) break;
            counts.push_back(*count);
        }
        if (round < kills) std::this_thread::sleep_for(Microseconds(pause(random)));
        ::kill(saver.id, SIGKILL);
        int status = 0;
        waitpid(saver.id, &status, 0);
        pipe.ReadToTheEnd(counts);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "kill " << round << ": the saver stopped by itself, " << status;

        if (!counts.empty()) {
            const int found = counts.front();
            EXPECT_TRUE(found == finished || found == finished + 1)
                << "kill " << round << ": the start found save " << found << (found == 0 ? ", a new game," : "")
                << " after save " << finished << " finished";
            inProgressFound += found > finished;
            finished = counts.back();
        }
        EXPECT_THAT(SetAside(folder), testing::IsEmpty()) << "kill " << round << ": a damaged save was found";
        betweenRenames += !std::filesystem::exists(folder / SaveFiles::kMain);
    }
    fmt::print(
        "{} kills: {} between the two renames, whose next start read the backup; {} found the write in progress "
        "whole\n",
        std::min(round, kills), betweenRenames, inProgressFound);
}

}  // namespace vask
