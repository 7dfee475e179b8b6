#include "bench/Budget.h"

#include <fmt/core.h>

namespace vask {
namespace {

constexpr char kBudgetCounter[] = "budget_ms";
constexpr char kMeasuredCounter[] = "measured_ms";

}  // namespace

void SetBudget(benchmark::State& state, double milliseconds) {
    state.counters[kBudgetCounter] = milliseconds;
}

void SetMeasured(benchmark::State& state, double seconds) {
    state.counters[kMeasuredCounter] = 1000 * seconds;
}

bool BudgetReporter::ReportContext(const Context&) {
    fmt::print("{:<44}{:>14}{:>14}\n", "", "measured", "budget");
    return true;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type == Run::RT_Aggregate) continue;
        const auto counter = run.counters.find(kBudgetCounter);
        const double budget = counter == run.counters.end() ? 0 : counter->second.value;
        // Processor time, so that other work on the machine does not count against the game.
        const double mean = 1000 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
        const auto stated = run.counters.find(kMeasuredCounter);
        const double measured = stated == run.counters.end() ? mean : stated->second.value;
        const bool isMet = run.iterations > 0 && measured <= budget;
        hasMiss_ |= !isMet;
        fmt::print("{:<44}{:>11.3f} ms{:>11.3f} ms  {}\n", run.benchmark_name(), measured, budget,
                   isMet ? "ok" : "MISSED");
    }
}

}  // namespace vask
