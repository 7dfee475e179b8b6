#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace vask {

/// Strangers who hold a server's sockets without asking anything of it, as they would to keep others out: from each
/// of 20 addresses of the loopback range, 20 connections that send a byte of a handshake every 3 seconds and 20 that
/// send nothing. One that the server closes comes back at its next turn. They hold on, on a thread of their own,
/// until the siege is destroyed, or for `mostSeconds`.
class SocketSiege {
public:
    static constexpr int kAddresses = 20;
    static constexpr int kSlowPerAddress = 20;
    static constexpr int kIdlePerAddress = 20;
    static constexpr double kTurnSeconds = 3;

    SocketSiege(int port, double mostSeconds);
    ~SocketSiege();

    SocketSiege(const SocketSiege&) = delete;
    SocketSiege& operator=(const SocketSiege&) = delete;

    /// How many connections the server has closed so far.
    int closed() const { return closed_; }

private:
    struct Stranger {
        int socket = -1;
        bool isSlow = false;
        int address = 0;
        size_t sent = 0;
    };

    void Run(int port, double mostSeconds);
    /// False when it could not: the server will be found to have closed it, and it tries again at its next turn.
    static bool Connect(Stranger& stranger, int port);

    std::vector<Stranger> strangers_;
    std::atomic<bool> isOver_ = false;
    std::atomic<int> closed_ = 0;
    std::thread thread_;
};

}  // namespace vask
