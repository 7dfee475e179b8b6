#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace vask {

/// States how long one iteration of a benchmark may take. Every benchmark must.
void SetBudget(benchmark::State& state, double milliseconds);

/// Reports this time in place of the mean of the iterations: for a budget on the worst frame.
void SetMeasured(benchmark::State& state, double seconds);

/// The processor time of the calling thread alone, which is what a benchmark's own time counts: the built-in server
/// and the save's writer work on threads of their own.
double ThreadSeconds();

/// Reports an amount of memory and its budget in place of a time.
void SetMemory(benchmark::State& state, double mebibytes, double budget);

/// Prints each figure beside its budget.
class BudgetReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    bool hasMiss() const { return hasMiss_; }

private:
    bool hasMiss_ = false;
};

}  // namespace vask
