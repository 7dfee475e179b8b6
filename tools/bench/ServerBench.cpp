#include <unistd.h>

#include <filesystem>

#include "bench/Budget.h"
#include "protocol/Endpoints.h"
#include "server/GameService.h"
#include "server/store/Schema.h"

namespace vask {
namespace {

constexpr int kPlayers = 100'000;

constexpr Sql kFillRanking = R"(
    WITH RECURSIVE players(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM players WHERE n < ?1)
    INSERT INTO ranking SELECT printf('%012d', n), 'Nameless', 0, 3, n % 50, n * 7919 % 100000 / 8.0 FROM players)";
constexpr Sql kFillTeams = R"(
    INSERT INTO teams SELECT uid, name, uid % 2000, skin, 28, uid, hex(randomblob(250)) FROM ranking)";

/// A folder whose database holds a run and a team of each of many players.
struct CrowdedDatabase {
    CrowdedDatabase() {
        const std::unique_ptr<Database> database = *Database::Open(file, kSchema);
        isFilled = database->Run(kFillRanking, {kPlayers}) && database->Run(kFillTeams, {});
    }
    ~CrowdedDatabase() { std::filesystem::remove_all(folder); }

    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-server-{}", getpid());
    const std::string file = folder + "/server.db";
    bool isFilled = false;
};

/// The budget is 3,000 reads a second on one thread.
void ReadAmongManyPlayers(benchmark::State& state, std::string_view path) {
    SetBudget(state, 1.0 / 3);
    static const CrowdedDatabase database;
    const std::unique_ptr<GameService> service = *GameService::Open({.databaseFile = database.file});
    int rank = 0;
    for (auto _ : state) {
        rank = (rank + 37) % 2000;
        const ServiceAnswer answer =
            service->Handle({false, std::string(path), fmt::format("uid=me&version=28&lang=22&rank={}", rank)});
        if (!database.isFilled || answer.status != ServiceStatus::Ok) state.SkipWithError("the read failed");
    }
}
BENCHMARK_CAPTURE(ReadAmongManyPlayers, Ranking, Endpoint::kRankingGet);
BENCHMARK_CAPTURE(ReadAmongManyPlayers, Opponents, Endpoint::kPetBattleEnemyGet);

}  // namespace
}  // namespace vask
