#include <cstdlib>

#include "base/Log.h"
#include "bench/Budget.h"
#include "bench/PeakMemory.h"
#include "bench/Start.h"

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == vask::kDrawTitleOption) vask::DrawTitleAndExit(argv[2]);
    if (argc == 3 && argv[1] == vask::kTourOption) vask::TourEverySceneAndExit(argv[2]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    vask::LogCapture log;
    vask::BudgetReporter reporter;
    const size_t count = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const bool isSound = count > 0 && log.Take(vask::LogLevel::Error).empty();
    return isSound && !reporter.hasMiss() ? EXIT_SUCCESS : EXIT_FAILURE;
}
