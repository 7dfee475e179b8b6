#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "base/Log.h"
#include "bench/Budget.h"
#include "bench/SocketSiege.h"
#include "protocol/Endpoints.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace vask {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double kSettleSeconds = 4;  // For every stranger to be connected, and the slow ones to have sent a byte.
constexpr int kProbes = 40;
constexpr auto kProbesApart = std::chrono::milliseconds(250);
constexpr int kGiveUpSeconds = 10;

/// A version check over a connection of its own, as a game that starts makes it; what it waited, or the time it gave
/// up after.
double Probe(const ServerProcess& server) {
    const Clock::time_point start = Clock::now();
    httplib::Client client(server.address());
    client.set_ca_cert_path(server.certificateFile());
    client.set_connection_timeout(kGiveUpSeconds);
    client.set_read_timeout(kGiveUpSeconds);
    client.set_write_timeout(kGiveUpSeconds);
    const httplib::Result answer = client.Get(std::string(Endpoint::kVersion));
    const bool isAnswered = answer && answer->status == 200;
    return isAnswered ? Seconds(Clock::now() - start).count() : kGiveUpSeconds;
}

/// 400 slow and 400 idle sockets from 20 addresses, while a player's game checks the version from another.
void ServerWaitOf95PercentUnderSiege(benchmark::State& state) {
    SetBudget(state, 1000);
    for (auto _ : state) {
        ServerProcess server;
        if (!server.Start()) Panic("cannot start the server");
        const SocketSiege siege(server.port(), 60);
        std::this_thread::sleep_for(Seconds(kSettleSeconds));
        std::vector<double> waits;
        for (int i = 0; i < kProbes; ++i) {
            waits.push_back(Probe(server));
            std::this_thread::sleep_for(kProbesApart);
        }
        std::ranges::sort(waits);
        SetMeasured(state, waits[kProbes * 95 / 100]);
        LogInfo("the server closed {} of the strangers' connections", siege.closed());
    }
}
BENCHMARK(ServerWaitOf95PercentUnderSiege)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The playtest logs in to the besieged server and plays a minute: the time of the whole run.
void ServerPlaytestMinuteUnderSiege(benchmark::State& state) {
    constexpr double kPlaySeconds = 60;
    SetBudget(state, 1000 * (kPlaySeconds + 15));
    const TempFolder saves;
    const std::string script = saves.path() / "play.txt";
    std::ofstream(script) << "login 0\nstick 1 0 15\nstick 0 1 15\nstick -1 0 15\nstick 0 -1 15\nstate\n";
    for (auto _ : state) {
        ServerProcess server;
        if (!server.Start()) Panic("cannot start the server");
        const SocketSiege siege(server.port(), kPlaySeconds * 3);
        std::this_thread::sleep_for(Seconds(kSettleSeconds));

        const std::string program =
            std::filesystem::read_symlink("/proc/self/exe").replace_filename("vaskholm-playtest");
        std::vector<std::string> words{program,
                                       "--server=" + server.address(),
                                       "--ca-file=" + server.certificateFile(),
                                       "--save-dir=" + (saves.path() / "game").string(),
                                       "script",
                                       script};
        std::vector<char*> arguments;
        arguments.reserve(words.size() + 1);
        for (std::string& word : words) arguments.push_back(word.data());
        arguments.push_back(nullptr);
        const Clock::time_point start = Clock::now();
        pid_t game = 0;
        int status = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        const bool isPlayed = posix_spawn(&game, program.c_str(), &quiet, nullptr, arguments.data(), environ) == 0 &&
                              waitpid(game, &status, 0) == game && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        posix_spawn_file_actions_destroy(&quiet);
        if (!isPlayed) {
            state.SkipWithError("the playtest failed");
            break;
        }
        SetMeasured(state, Seconds(Clock::now() - start).count());
    }
}
BENCHMARK(ServerPlaytestMinuteUnderSiege)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vask
