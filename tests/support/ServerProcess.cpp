/*
 * Runs the real server as a child process and measures it from outside. Start picks a port once,
 * spawns the program and tries to connect until the server accepts or ends. Kill reaps the process
 * but keeps port, database and certificate, so a later Start resumes on them. MakeTransport gives
 * a client that waits for its answers.
 */
#include "support/ServerProcess.h"

#include <arpa/inet.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

#include "base/Log.h"
#include "engine/net/CurlTransport.h"

namespace vask {
namespace {

constexpr int kPauseMicroseconds = 2'000;
// With the pause above, 15,000 * 2 ms gives the server about 30 seconds to start.
constexpr int kMaxPauses = 15'000;

/// A TCP socket and an address on this machine.
struct LocalSocket {
    explicit LocalSocket(int port) {
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    }
    ~LocalSocket() { close(handle); }

    sockaddr* name() { return reinterpret_cast<sockaddr*>(&address); }

    int handle = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    socklen_t size = sizeof address;
};

int FindFreePort() {
    LocalSocket probe(0);
    // Binding to port 0 makes the system choose a free one, which getsockname then reads back. The
    // probe closes on return, which leaves the port to the server.
    if (bind(probe.handle, probe.name(), probe.size) != 0) return 0;
    getsockname(probe.handle, probe.name(), &probe.size);
    return ntohs(probe.address.sin_port);
}

bool IsListening(int port) {
    LocalSocket probe(port);
    return connect(probe.handle, probe.name(), probe.size) == 0;
}

class WaitingTransport final : public HttpTransport {
public:
    explicit WaitingTransport(std::string caFile) : curl_({.caFile = std::move(caFile)}) {}

    void Send(Ticket ticket, const HttpRequest& request) override {
        curl_.Send(ticket, request);
        ++underWay_;
    }

    std::vector<Finished> Poll() override {
        std::vector<Finished> all;
        // Blocks until there are as many answers as requests sent since the last Poll. With
        // nothing under way it returns at once.
        while (all.size() < underWay_) {
            usleep(kPauseMicroseconds);
            for (Finished& finished : curl_.Poll()) all.push_back(std::move(finished));
        }
        underWay_ = 0;
        return all;
    }

private:
    CurlTransport curl_;
    size_t underWay_ = 0;
};

}  // namespace

Status ServerProcess::Start() {
    if (port_ == 0) port_ = FindFreePort();
    // The server's program is expected in the same folder as the running test program.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("vaskholm-server");
    std::vector<std::string> words{program, "--db=" + databaseFile(), "--port=" + std::to_string(port_),
                                   "--cert=" + certificate_.certificateFile(), "--key=" + certificate_.keyFile()};
    words.insert(words.end(), options_.begin(), options_.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    // These pointers lead into `words`, which must not change or go away before the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    // posix_spawn returns the error number itself and does not report through errno.
    const int error = posix_spawn(&process_, program.c_str(), nullptr, nullptr, arguments.data(), environ);
    return error == 0 ? WaitUntilListening() : Fail("{}: {}", program, std::strerror(error));
}

Status ServerProcess::WaitUntilListening() {
    for (int pauses = 0; pauses < kMaxPauses; ++pauses) {
        if (IsListening(port_)) return {};
        // The ended server has been reaped here, so its id is cleared; the system may give it to
        // another process, which Kill must not hit.
        if (waitpid(process_, nullptr, WNOHANG) == process_) {
            process_ = 0;
            return Fail("the server ended as it started");
        }
        usleep(kPauseMicroseconds);
    }
    // The process is still running and its id is kept, so Kill can end it.
    return Fail("the server never listened on port {}", port_);
}

void ServerProcess::Kill() {
    // An id of 0 would send the signal to the test's own process group.
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    // Waiting makes sure that the process is gone before a new Start uses its port and database.
    waitpid(std::exchange(process_, 0), nullptr, 0);
}

double ServerProcess::ProcessorSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process_, &clock) != 0 || clock_gettime(clock, &used) != 0) Panic("the server is gone");
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ServerProcess::PeakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", process_));
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // VmHWM is the peak resident memory in kibibytes: 51200 gives 50.
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    Panic("the server is gone");
}

std::shared_ptr<HttpTransport> ServerProcess::MakeTransport() const {
    return std::make_shared<WaitingTransport>(certificate_.certificateFile());
}

}  // namespace vask
