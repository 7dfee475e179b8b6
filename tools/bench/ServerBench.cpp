#include <httplib.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <barrier>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "base/json/JsonWriter.h"
#include "base/text/Url.h"
#include "bench/Budget.h"
#include "bench/HttpsLoad.h"
#include "engine/system/System.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "online/Requests.h"
#include "online/ServerAddress.h"
#include "protocol/Endpoints.h"
#include "protocol/JsonCompressor.h"
#include "protocol/PetBattleData.h"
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
                         .ask = [](int read) { return HttpsLoad::Ask{ReadTarget(read)}; },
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

// The mix of what players ask, in every twenty requests: two version checks and two times, as each start of the game
// asks; three rankings, three lists of opponents and two arena opponents; three runs, two teams and two deepest floors
// uploaded; and one profile, with a save of three full slots.
enum class Kind { Version, Time, Ranking, Opponents, Arena, Run, Team, Floor, Profile };
constexpr Kind kMix[] = {Kind::Version,   Kind::Time,      Kind::Ranking,   Kind::Ranking, Kind::Ranking,
                         Kind::Opponents, Kind::Opponents, Kind::Opponents, Kind::Arena,   Kind::Arena,
                         Kind::Version,   Kind::Time,      Kind::Run,       Kind::Run,     Kind::Run,
                         Kind::Team,      Kind::Team,      Kind::Floor,     Kind::Floor,   Kind::Profile};
constexpr int kMixRequests = 15'000;
constexpr int kMixConnections = 32;  // Each from an address of its own, as players come.
constexpr int kServerCores = 3;

/// What the mix took of the server, in seconds and MiB.
struct MixFigures {
    std::vector<double> waits;  ///< From sending; shortest first.
    double seconds = 0;         ///< For all of them.
    double peakMebibytes = 0;
};

/// Gives this process, and what it starts, the last `count` of the cores that it was started with, or all but them;
/// false when it has too few.
bool TakeCores(int count, bool isLast) {
    static const std::optional<cpu_set_t> started = [] {
        cpu_set_t all;
        return sched_getaffinity(0, sizeof all, &all) == 0 ? std::optional(all) : std::nullopt;
    }();
    if (!started || CPU_COUNT(&*started) <= count) return false;
    cpu_set_t taken;
    CPU_ZERO(&taken);
    int seen = 0;
    for (int core = CPU_SETSIZE - 1; core >= 0; --core) {
        if (!CPU_ISSET(core, &*started)) continue;
        if ((seen++ < count) == isLast) CPU_SET(core, &taken);
    }
    return sched_setaffinity(0, sizeof taken, &taken) == 0;
}

/// A save of three slots, as full as a player's; and its profile upload.
FormFields FullProfile() {
    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-mix-{}", getpid());
    FormFields form;
    {
        // What the form needs of the game: its language, and where its server is.
        const System system("ja", nullptr);
        const ServerAddress server;
        SavePersistence persistence(folder);
        for (SaveSlot& slot : persistence.data().saveSlots) {
            slot.GetQuestSaveData(50);
            slot.GetAccessoryData(150);
            slot.GetMugenSaveData(50);
            for (EnemySaveData& pet : slot.enemySaveDataList) pet.getCount = 3;
        }
        form = Requests::Profile(persistence.data()).form;
    }
    std::filesystem::remove_all(folder);
    return form;
}

FormFields With(FormFields form, std::string_view name, const std::string& value) {
    for (auto& [key, field] : form) {
        if (key == name) field = value;
    }
    return form;
}

std::string FullTeam() {
    PetBattleData team;
    for (size_t place = 0; place < 3; ++place) {
        team.pets[place] = PetBattleUnitData{.saveNumber = static_cast<int>(place) + 10, .level = 80, .vit = 123'456};
    }
    return JsonCompressor::CompressJson(ToJson(team));
}

/// The request of that number, from a player all over the table.
HttpsLoad::Ask MixAsk(int request) {
    static const FormFields profile = FullProfile();
    static const std::string team = FullTeam();
    const std::string uid = fmt::format("{:012}", request * 7919 % kPlayers);
    const std::string rank = std::to_string(request * 37 % kTeamRanks);
    const auto get = [](std::string_view path, const FormFields& query = {}) {
        return HttpsLoad::Ask{fmt::format("{}?{}", path, EncodeForm(query))};
    };
    const auto post = [](std::string_view path, const FormFields& form) {
        return HttpsLoad::Ask{std::string(path), EncodeForm(form)};
    };
    switch (kMix[request % std::size(kMix)]) {
        case Kind::Version:
            return get(Endpoint::kVersion);
        case Kind::Time:
            return get(Endpoint::kTime);
        case Kind::Ranking:
            return get(Endpoint::kRankingGet, {{"version", "28"}, {"lang", "22"}, {"rank", "5"}});
        case Kind::Opponents:
            return get(Endpoint::kPetBattleEnemyGet, {{"uid", uid}, {"rank", rank}, {"version", "28"}});
        case Kind::Arena:
            return get(Endpoint::kArenaEnemyGet, {{"uid", uid}, {"mugenrank", rank}});
        case Kind::Run:
            return post(Endpoint::kRankingPost, {{"uid", uid},
                                                 {"name", "Nameless"},
                                                 {"myimage", "0"},
                                                 {"petimage", "3"},
                                                 {"bc", "0"},
                                                 {"mugenrank", "40"},
                                                 {"mugentime", "81.250"},
                                                 {"version", "28"}});
        case Kind::Team:
            return post(Endpoint::kPetBattlePost, {{"uid", uid},
                                                   {"name", "Nameless"},
                                                   {"rank", rank},
                                                   {"myimage", "0"},
                                                   {"version", "28"},
                                                   {"battle_data", team}});
        case Kind::Floor:
            return post(Endpoint::kEndRankPost, {{"uid", uid}, {"mugenrank", "12"}});
        case Kind::Profile:
            return post(Endpoint::kProfilePost, With(profile, "uid", uid));
    }
    return get(Endpoint::kVersion);
}

/// The mix flat out, from clients on other cores than the server's.
const MixFigures& RunMix() {
    static const MixFigures figures = [] {
        MixFigures run;
        if (!TakeCores(kServerCores, true)) Panic("the machine has too few cores for the server's");
        const CrowdedServer server;
        if (!TakeCores(kServerCores, false)) Panic("the cores cannot be given back");
        std::vector<std::string> addresses;
        addresses.reserve(kMixConnections);
        for (int i = 0; i < kMixConnections; ++i) addresses.push_back(fmt::format("127.0.1.{}", i + 1));
        const HttpsLoad load{.address = server.address(),
                             .certificateFile = server.certificateFile(),
                             .connections = kMixConnections,
                             .requests = kMixRequests,
                             .ask = MixAsk,
                             .clientAddresses = addresses,
                             .isTimedFromSending = true};
        const auto start = std::chrono::steady_clock::now();
        Result<std::vector<double>> waits = load.Run();
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!waits) Panic(waits.error().message);
        run.waits = *std::move(waits);
        std::ranges::sort(run.waits);
        run.peakMebibytes = server.PeakMebibytes();
        LogInfo("a profile upload of the mix is {} bytes", MixAsk(std::size(kMix) - 1).form.size());
        return run;
    }();
    return figures;
}

/// Wall-clock time, like the two after it: they need a quiet machine.
void ServerMixTimePerRequestOnThreeCores(benchmark::State& state) {
    SetBudget(state, 1000.0 / 2'360);  // A tenth below the 2,600 a second of the HTTP library that came before.
    for (auto _ : state) SetMeasured(state, RunMix().seconds / kMixRequests);
}
BENCHMARK(ServerMixTimePerRequestOnThreeCores)->Iterations(1);

void ServerMixWaitOf99Percent(benchmark::State& state) {
    SetBudget(state, 160);  // A tenth above its 145 ms.
    for (auto _ : state) SetMeasured(state, RunMix().waits[kMixRequests * 99 / 100]);
}
BENCHMARK(ServerMixWaitOf99Percent)->Iterations(1);

void ServerMixPeakMemory(benchmark::State& state) {
    for (auto _ : state) SetMemory(state, RunMix().peakMebibytes, 352);  // A tenth above its 320 MiB.
}
BENCHMARK(ServerMixPeakMemory)->Iterations(1);

/// Sixteen saves at once, each 11 KB that unpack to 8 MiB of zeros, and sixteen more.
void ServerPeakMemoryUnderUploadBombs(benchmark::State& state) {
    constexpr int kBombs = 16;
    constexpr int kRounds = 2;
    std::string zeros = "{\"a\":[0";
    for (int i = 0; i < (4 << 20) - 16; ++i) zeros += ",0";
    const FormFields profile = With(FullProfile(), "uid", "000000000bomb");
    const std::string bomb = EncodeForm(With(profile, "savedata", JsonCompressor::CompressJson(zeros + "]}")));
    for (auto _ : state) {
        ServerProcess server;
        if (!server.Start()) Panic("cannot start the server");
        std::map<int, int> answers;  // By status; 0 for none.
        for (int round = 0; round < kRounds; ++round) {
            std::barrier ready(kBombs);
            std::mutex mutex;
            std::vector<std::thread> senders;
            senders.reserve(kBombs);
            for (int i = 0; i < kBombs; ++i) {
                senders.emplace_back([&] {
                    httplib::Client client(server.address());
                    client.set_ca_cert_path(server.certificateFile());
                    client.set_read_timeout(60);
                    ready.arrive_and_wait();
                    const httplib::Result answer =
                        client.Post(std::string(Endpoint::kProfilePost), bomb, "application/x-www-form-urlencoded");
                    const std::lock_guard lock(mutex);
                    ++answers[answer ? answer->status : 0];
                });
            }
            for (std::thread& sender : senders) sender.join();
        }
        for (const auto& [status, count] : answers) LogInfo("{} bombs answered with {}", count, status);
        SetMemory(state, server.PeakMebibytes(), 200);
    }
}
BENCHMARK(ServerPeakMemoryUnderUploadBombs)->Iterations(1);

}  // namespace
}  // namespace vask
