#include "bench/SocketSiege.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string_view>

namespace vask {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The start of a TLS handshake, which a slow stranger sends a byte at a time and never finishes.
constexpr std::string_view kHandshake("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11);
constexpr int kPollMilliseconds = 20;

}  // namespace

SocketSiege::SocketSiege(int port, double mostSeconds) {
    for (int address = 0; address < kAddresses; ++address) {
        for (int i = 0; i < kSlowPerAddress + kIdlePerAddress; ++i) {
            strangers_.push_back({.isSlow = i < kSlowPerAddress, .address = address});
        }
    }
    for (Stranger& stranger : strangers_) Connect(stranger, port);
    thread_ = std::thread([this, port, mostSeconds] { Run(port, mostSeconds); });
}

SocketSiege::~SocketSiege() {
    isOver_ = true;
    thread_.join();
    for (const Stranger& stranger : strangers_) close(stranger.socket);
}

bool SocketSiege::Connect(Stranger& stranger, int port) {
    close(stranger.socket);
    stranger.socket = socket(AF_INET, SOCK_STREAM, 0);
    stranger.sent = 0;
    sockaddr_in address{.sin_family = AF_INET};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 100 + static_cast<uint32_t>(stranger.address));
    const auto* name = reinterpret_cast<const sockaddr*>(&address);
    if (bind(stranger.socket, name, sizeof address) != 0) return false;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    return connect(stranger.socket, name, sizeof address) == 0;
}

void SocketSiege::Run(int port, double mostSeconds) {
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(Seconds(mostSeconds));
    std::vector<bool> isClosed(strangers_.size());
    std::vector<pollfd> waits(strangers_.size());
    size_t nextTurn = 0;  // The turns of all go round once in each turn's time.
    while (!isOver_ && Clock::now() < end) {
        for (size_t i = 0; i < strangers_.size(); ++i) waits[i] = {.fd = strangers_[i].socket, .events = POLLIN};
        poll(waits.data(), waits.size(), kPollMilliseconds);
        for (size_t i = 0; i < strangers_.size(); ++i) {
            char byte = 0;
            if (!isClosed[i] && (waits[i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
                recv(strangers_[i].socket, &byte, 1, MSG_DONTWAIT) <= 0) {
                isClosed[i] = true;
                ++closed_;
            }
        }
        const double elapsed = Seconds(Clock::now() - start).count();
        const auto due = static_cast<size_t>(elapsed / kTurnSeconds * static_cast<double>(strangers_.size()));
        for (; nextTurn < due; ++nextTurn) {
            const size_t i = nextTurn % strangers_.size();
            Stranger& stranger = strangers_[i];
            if (isClosed[i]) {
                Connect(stranger, port);
                isClosed[i] = false;
            } else if (stranger.isSlow) {
                send(stranger.socket, &kHandshake[stranger.sent++ % kHandshake.size()], 1, MSG_NOSIGNAL);
            }
        }
    }
}

}  // namespace vask
