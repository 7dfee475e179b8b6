#include <algorithm>

#include "base/Log.h"
#include "bench/Budget.h"
#include "bench/HttpsLoad.h"
#include "protocol/Endpoints.h"
#include "server/store/Schema.h"
#include "support/ServerProcess.h"

namespace vask {
namespace {

constexpr int kPlayers = 100'000;
constexpr int kTeamRanks = 2'000;
constexpr int kReadsPerSecond = 3'000;
constexpr int kReads = 5 * kReadsPerSecond;
constexpr int kConnections = 32;
constexpr size_t kLeastFullListBytes = 6'000;
constexpr double kMillisecondsPerRead = 1000.0 / kReadsPerSecond;

constexpr Sql kFillRanking = R"(
    WITH RECURSIVE players(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM players WHERE n < ?1)
    INSERT INTO ranking SELECT printf('%012d', n), 'Nameless', 0, 3, n % 50, n * 7919 % 100000 / 8.0 FROM players)";
constexpr Sql kFillTeams = R"(
    INSERT INTO teams SELECT uid, name, uid % ?1, skin, 28, uid, hex(randomblob(250)) FROM ranking)";

/// The real server, with a run and a team of each of many players.
struct CrowdedServer : ServerProcess {
    CrowdedServer() {
        if (!Fill() || !Start()) Panic("cannot start the crowded server");
    }

    bool Fill() const {
        const Result<std::unique_ptr<Database>> database = Database::Open(databaseFile(), kSchema);
        return database && (*database)->Run(kFillRanking, {kPlayers}) && (*database)->Run(kFillTeams, {kTeamRanks});
    }
};

/// Rankings and opponents in turn, for players all over the table.
std::string ReadTarget(int read) {
    return fmt::format("{}?uid={:012}&version=28&lang=22&rank={}",
                       read % 2 == 0 ? Endpoint::kRankingGet : Endpoint::kPetBattleEnemyGet, read,
                       read * 37 % kTeamRanks);
}

/// What a run of reads took, in seconds.
struct Timings {
    std::vector<double> waits;  ///< Shortest first.
    double processor = 0;       ///< The server's alone.
};

/// Reports the figure that `measure` takes from a run of reads that are due `secondsApart`.
void MeasureReads(benchmark::State& state, double secondsApart, double (*measure)(const Timings&)) {
    static const CrowdedServer server;
    const HttpsLoad load{.address = server.address(),
                         .certificateFile = server.certificateFile(),
                         .connections = kConnections,
                         .requests = kReads,
                         .secondsApart = secondsApart,
                         .target = ReadTarget,
                         .leastAnswerBytes = kLeastFullListBytes};
    for (auto _ : state) {
        const double before = server.ProcessorSeconds();
        Result<std::vector<double>> waits = load.Run();
        if (!waits) {
            LogError("{}", waits.error().message);
            state.SkipWithError("a read failed");
            break;
        }
        std::ranges::sort(*waits);
        SetMeasured(state, measure({*std::move(waits), server.ProcessorSeconds() - before}));
    }
}

/// Within its budget, one core is enough for the whole load.
void ServerProcessorTimePerRead(benchmark::State& state) {
    SetBudget(state, kMillisecondsPerRead);
    MeasureReads(state, 1.0 / kReadsPerSecond, [](const Timings& run) { return run.processor / kReads; });
}
BENCHMARK(ServerProcessorTimePerRead)->Iterations(1);

/// By the clock on the wall, as is the next: both need a quiet machine.
void ServerTimePerReadFlatOut(benchmark::State& state) {
    SetBudget(state, kMillisecondsPerRead);
    MeasureReads(state, 0, [](const Timings& run) { return run.waits.back() / kReads; });
}
BENCHMARK(ServerTimePerReadFlatOut)->Iterations(1);

void ServerWaitOf99Percent(benchmark::State& state) {
    SetBudget(state, 20);
    MeasureReads(state, 1.0 / kReadsPerSecond, [](const Timings& run) { return run.waits[kReads * 99 / 100]; });
}
BENCHMARK(ServerWaitOf99Percent)->Iterations(1);

}  // namespace
}  // namespace vask
