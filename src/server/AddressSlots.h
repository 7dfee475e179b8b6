#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vask {

/// Counts the connections open from each client address (IPv6: each /64), up to a limit. Safe on any thread.
class AddressSlots {
public:
    explicit AddressSlots(int perAddress) : perAddress_(perAddress) {}

    /// Gives the key to hand back to `Release`, or nothing when the address holds all it may.
    std::optional<std::string> Take(std::string_view client);
    void Release(const std::string& key);

private:
    const int perAddress_;
    std::mutex mutex_;
    std::unordered_map<std::string, int> open_;
};

}  // namespace vask
