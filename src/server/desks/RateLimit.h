#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vask {

/// Allows each client address so much in a period that starts with its first use: a number of attempts, or of bytes
/// when each attempt costs its size. Safe on any thread.
class RateLimit {
public:
    RateLimit(int64_t allowance, int64_t seconds) : allowance_(allowance), seconds_(seconds) {}

    /// Uses up that much; false, using nothing, when less is left. Taken before the work, so parallel requests gain
    /// nothing.
    bool Take(std::string_view client, int64_t now, int64_t cost = 1);

    /// Gives back one attempt. Earlier ones still count, or a guesser could wipe them with a password of its own.
    void Refund(std::string_view client);

private:
    struct Period {
        int64_t end = 0;
        int64_t used = 0;
    };

    const int64_t allowance_;
    const int64_t seconds_;
    std::mutex mutex_;
    std::unordered_map<std::string, Period> periods_;
    int64_t nextSweep_ = 0;
};

}  // namespace vask
