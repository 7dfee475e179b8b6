/*
 * Puts load on an HTTPS server with one thread for each connection. The threads connect, meet at a
 * barrier and then draw request numbers from a shared counter until these run out or a request
 * fails. Each number is drawn once and picks its own element of the waits, so these need no lock.
 */
#include "bench/HttpsLoad.h"

#include <httplib.h>

#include <atomic>
#include <barrier>
#include <chrono>
#include <thread>

namespace vask {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// One client's connection.
class Connection {
public:
    Connection(const HttpsLoad& load, int number) : load_(load), client_(load.address) {
        client_.set_ca_cert_path(load.certificateFile);
        client_.set_keep_alive(true);
        client_.set_tcp_nodelay(true);
        const std::vector<std::string>& from = load.clientAddresses;
        // With two addresses, clients 0, 2 and 4 use the first and clients 1 and 3 the second.
        if (!from.empty()) client_.set_interface(from[static_cast<size_t>(number) % from.size()]);
    }

    bool Read(int request) {
        const HttpsLoad::Ask ask = load_.ask(request);
        if (!ask.form.empty()) {
            const httplib::Result answer = client_.Post(ask.target, ask.form, "application/x-www-form-urlencoded");
            return answer && answer->status == 200;
        }
        const httplib::Result answer = client_.Get(ask.target);
        return answer && answer->status == 200 && answer->body.size() >= load_.leastAnswerBytes;
    }

private:
    const HttpsLoad& load_;
    httplib::Client client_;
};

}  // namespace

Result<std::vector<double>> HttpsLoad::Run() const {
    std::vector<double> waits(static_cast<size_t>(requests));
    std::atomic<int> next = 0;
    std::atomic<bool> hasFailed = false;
    Clock::time_point start;
    // Runs once, when the last client has arrived and before any is released, so all of them read
    // the same finished start time.
    std::barrier connected(connections, [&start]() noexcept { start = Clock::now(); });

    const auto runClient = [&](int number) {
        Connection connection(*this, number);
        // An untimed request that gets the connection's handshake out of the way. A client that
        // fails here must still arrive at the barrier, or the others would wait for ever.
        if (!connection.Read(0)) hasFailed = true;
        connected.arrive_and_wait();
        for (int request = next++; request < requests && !hasFailed; request = next++) {
            // At 0.01 s apart, request 50 is due 0.5 s after the start. A client that comes to it
            // late does not sleep, and its lateness is part of the wait.
            const auto due = start + Seconds(request * secondsApart);
            std::this_thread::sleep_until(due);
            const auto sent = isTimedFromSending ? Clock::now() : due;
            if (!connection.Read(request)) hasFailed = true;
            waits[static_cast<size_t>(request)] = Seconds(Clock::now() - sent).count();
        }
    };
    std::vector<std::thread> clients;
    clients.reserve(static_cast<size_t>(connections));
    for (int i = 0; i < connections; ++i) clients.emplace_back(runClient, i);
    for (std::thread& client : clients) client.join();

    // After a failure some requests were never sent and their waits are still 0, so no figures are
    // given.
    if (hasFailed) return Fail("{} did not answer every request in full", address);
    return waits;
}

}  // namespace vask
