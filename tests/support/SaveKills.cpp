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

/// The rounds of kills on one folder, and the saves that were reported finished.
class KillRun {
public:
    KillRun(const std::filesystem::path& folder, const std::function<Saver()>& start)
        : folder_(folder), start_(start), write_(TimeOfAWrite(folder)), startUp_(2 * write_) {}

    void Run() {
        SCOPED_TRACE(fmt::format("repeat with VASKHOLM_SAVE_KILL_SEED={}", seed_));
        uint64_t round = 0;
        // The last round only checks the kill before it.
        for (; round <= kills_ && !testing::Test::HasFailure(); ++round) {
            const std::optional<std::vector<int>> counts = StartAndKill(round, round == kills_);
            if (!counts) return;
            Check(round, *counts);
        }
        fmt::print(
            "{} kills: {} between the two renames, whose next start read the backup; {} found the write in "
            "progress whole\n",
            std::min(round, kills_), betweenRenames_, inProgressFound_);
    }

private:
    /// Kills at a random moment of the start, or soon after one of the first counts, when the next write is under way;
    /// the last round waits for the start alone. Gives every count that the saver reported, or none if it failed.
    std::optional<std::vector<int>> StartAndKill(uint64_t round, bool isLast) {
        const Clock::time_point started = Clock::now();
        const Saver saver = start_();
        if (saver.id <= 0 || saver.pipe < 0) {
            ADD_FAILURE() << "kill " << round << ": the saver did not start";
            return std::nullopt;
        }
        Counts pipe(saver.pipe);
        const int countsFirst = isLast ? 1 : std::uniform_int_distribution(0, 3)(random_);
        std::vector<int> counts;
        for (std::optional<int> count; std::ssize(counts) < countsFirst && (count = pipe.Next());) {
            if (counts.empty()) startUp_ = std::chrono::duration_cast<Microseconds>(Clock::now() - started);
            counts.push_back(*count);
        }
        const Microseconds longest = counts.empty() ? startUp_ : 2 * write_;
        if (!isLast) std::this_thread::sleep_for(Microseconds(Pick(longest.count())));
        ::kill(saver.id, SIGKILL);
        int status = 0;
        waitpid(saver.id, &status, 0);
        pipe.ReadToTheEnd(counts);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return counts;
        ADD_FAILURE() << "kill " << round << ": the saver stopped by itself, " << status;
        return std::nullopt;
    }

    /// The first count is what the start found.
    void Check(uint64_t round, const std::vector<int>& counts) {
        if (!counts.empty()) {
            const int found = counts.front();
            EXPECT_TRUE(found == finished_ || found == finished_ + 1)
                << "kill " << round << ": the start found save " << found << (found == 0 ? ", a new game," : "")
                << " after save " << finished_ << " finished";
            inProgressFound_ += found > finished_;
            finished_ = counts.back();
        }
        EXPECT_THAT(SetAside(folder_), testing::IsEmpty()) << "kill " << round << ": a damaged save was found";
        betweenRenames_ += !std::filesystem::exists(folder_ / SaveFiles::kMain);
    }

    int64_t Pick(int64_t longest) { return std::uniform_int_distribution<int64_t>(0, longest)(random_); }

    const std::filesystem::path& folder_;
    const std::function<Saver()>& start_;
    const uint64_t seed_ = FromEnvironment("VASKHOLM_SAVE_KILL_SEED", std::random_device()());
    // Each start reads the whole save, which the sanitisers make slow; VASKHOLM_SAVE_KILLS=1000 is the long run.
    const uint64_t kills_ = FromEnvironment("VASKHOLM_SAVE_KILLS", 40);
    std::mt19937_64 random_{seed_};
    const Microseconds write_;
    Microseconds startUp_;  ///< From the start of the saver to the first count, as last seen.
    int finished_ = 1;
    int betweenRenames_ = 0;
    int inProgressFound_ = 0;
};

}  // namespace

void KillWhileSaving(const std::filesystem::path& folder, const std::function<Saver()>& start) {
    KillRun(folder, start).Run();
}

}  // namespace vask
