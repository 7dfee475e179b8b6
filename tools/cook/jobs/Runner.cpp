#include "cook/jobs/Runner.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "cook/jobs/Ledger.h"

namespace vask {
namespace {

namespace fs = std::filesystem;

/// Raise this when a change to the cook alters what it makes of the same ingredients.
constexpr int kCookRevision = 1;

/// Stands in the ledger for a file that may be half written.
constexpr const char* kUnfinished = "-";

struct Task {
    const Job* job;
    std::string fingerprint;
    Status outcome;
};

std::string FingerprintOf(const Job& job) {
    return fmt::format("{}.{:016x}", kCookRevision, std::hash<std::string>()(job.Ingredients()));
}

std::vector<Task> OutdatedTasks(const Plan& plan, const Ledger& ledger, const fs::path& assets) {
    std::vector<Task> tasks;
    std::error_code ignored;
    for (const auto& [output, job] : plan.jobs()) {
        std::string fingerprint = FingerprintOf(*job);
        const auto entry = ledger.find(output);
        if (entry != ledger.end() && entry->second == fingerprint && fs::exists(assets / output, ignored)) continue;
        tasks.push_back({job.get(), std::move(fingerprint)});
    }
    return tasks;
}

int RemoveStale(const Plan& plan, Ledger& ledger, const fs::path& assets) {
    return static_cast<int>(std::erase_if(ledger, [&](const auto& entry) {
        if (plan.jobs().contains(entry.first)) return false;
        std::error_code error;
        fs::remove(assets / entry.first, error);
        return !error;
    }));
}

Status MakeOutput(const Job& job, const fs::path& assets) {
    const fs::path file = assets / job.output();
    std::error_code ignored;  // The job reports a file that it cannot write.
    fs::create_directories(file.parent_path(), ignored);
    Status outcome = job.Make(file);
    if (!outcome) fs::remove(file, ignored);
    return outcome;
}

void RunInParallel(std::vector<Task>& tasks, const fs::path& assets) {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < tasks.size(); i = next++) tasks[i].outcome = MakeOutput(*tasks[i].job, assets);
    };
    const size_t count = std::min<size_t>(tasks.size(), std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::jthread> workers;
    while (workers.size() < count) workers.emplace_back(work);
}

}  // namespace

CookReport RunPlan(const Plan& plan, const fs::path& assets) {
    CookReport report{.errors = plan.errors()};
    Ledger ledger = ReadLedger(assets);
    std::vector<Task> tasks = OutdatedTasks(plan, ledger, assets);
    report.kept = static_cast<int>(plan.jobs().size() - tasks.size());
    // A plan with faults lacks files that are still wanted.
    if (plan.errors().empty()) report.removed = RemoveStale(plan, ledger, assets);
    if (tasks.empty() && report.removed == 0) return report;

    // Recorded first, so that an interrupted run leaves nothing that passes for finished.
    for (const Task& task : tasks) ledger[task.job->output()] = std::string(kUnfinished);
    if (const Status written = WriteLedger(assets, ledger); !written) return {.errors = {written.error()}};

    RunInParallel(tasks, assets);
    for (const Task& task : tasks) {
        if (task.outcome) {
            ledger[task.job->output()] = task.fingerprint;
            ++report.made;
        } else {
            report.errors.push_back(Fail("{}: {}", task.job->source(), task.outcome.error().message));
        }
    }
    if (const Status written = WriteLedger(assets, ledger); !written) report.errors.push_back(written.error());
    return report;
}

}  // namespace vask
