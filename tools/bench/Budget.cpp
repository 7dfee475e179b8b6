/*
 * Carries figures from benchmarks to the console by way of two named counters. The setters store
 * them in the benchmark's state, and ReportRuns finds them again by name, compares them and prints
 * a verdict. A single miss sets hasMiss_, which no later run clears.
 */
#include "bench/Budget.h"

#include <fmt/core.h>

#include <ctime>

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

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void SetMemory(benchmark::State& state, double mebibytes, double budget) {
    state.counters[kMeasuredCounter] = mebibytes;
    state.counters[kBudgetCounter] = budget;
    // The label doubles as the unit in the report, where an empty one stands for milliseconds.
    state.SetLabel("MiB");
}

bool BudgetReporter::ReportContext(const Context&) {
    fmt::print("{:<44}{:>14}{:>14}\n", "", "measured", "budget");
    return true;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Aggregates sum up repetitions that are judged one by one already.
        if (run.run_type == Run::RT_Aggregate) continue;
        const auto counter = run.counters.find(kBudgetCounter);
        // A run without a budget gets 0, so that forgetting to state one shows up as a miss for
        // any figure above zero.
        const double budget = counter == run.counters.end() ? 0 : counter->second.value;
        // Processor time, so that other work on the machine does not count against the game.
        const double mean = 1000 * run.cpu_accumulated_time / static_cast<double>(run.iterations);
        const auto stated = run.counters.find(kMeasuredCounter);
        const double measured = stated == run.counters.end() ? mean : stated->second.value;
        // With no iterations the mean is a division by zero, so the count is tested as well.
        const bool isMet = !run.error_occurred && run.iterations > 0 && measured <= budget;
        hasMiss_ |= !isMet;
        const std::string unit = run.report_label.empty() ? "ms" : run.report_label;
        // A run that stopped on an error measured nothing, whatever its time says.
        const std::string verdict = run.error_occurred ? "FAILED: " + run.error_message : isMet ? "ok" : "MISSED";
        fmt::print("{:<44}{:>10.3f} {:<3}{:>10.3f} {:<3}  {}\n", run.benchmark_name(), measured, unit, budget, unit,
                   verdict);
    }
}

}  // namespace vask
