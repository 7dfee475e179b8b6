#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vask {

/// Allows each client address so many attempts in a period that starts with its first. Safe on any thread.
class RateLimit {
public:
    RateLimit(int attempts, int64_t seconds) : attempts_(attempts), seconds_(seconds) {}

    /// Uses up an attempt; false when none is left. Taken before the work, so parallel requests gain nothing.
    bool Take(std::string_view client, int64_t now);

    /// Gives back that one attempt. Earlier ones still count, or a guesser could wipe them with a password of its own.
    void Refund(std::string_view client);

private:
    struct Period {
        int64_t end = 0;
        int used = 0;
    };

    const int attempts_;
    const int64_t seconds_;
    std::mutex mutex_;
    std::unordered_map<std::string, Period> periods_;
    int64_t nextSweep_ = 0;
};

}  // namespace vask
