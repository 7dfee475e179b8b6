/*
 * Counts open slots per key under one mutex, and erases a key with its last release.
 */
#include "server/AddressSlots.h"

#include "server/Subscriber.h"

namespace vask {

std::optional<std::string> AddressSlots::Take(std::string_view client) {
    std::string key = Subscriber(client);
    const std::lock_guard lock(mutex_);
    int& open = open_[key];
    // With a limit of 2, a third `Take` leaves the count at 2.
    if (open >= perAddress_) return std::nullopt;
    ++open;
    return key;
}

void AddressSlots::Release(const std::string& key) {
    const std::lock_guard lock(mutex_);
    const auto found = open_.find(key);
    if (found != open_.end() && --found->second <= 0) open_.erase(found);
}

}  // namespace vask
