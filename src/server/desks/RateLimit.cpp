#include "server/desks/RateLimit.h"

#include <arpa/inet.h>

namespace vask {
namespace {

/// One IPv6 subscriber commands a whole /64, which therefore counts as one address.
std::string Subscriber(std::string_view client) {
    constexpr size_t kPrefixBytes = 8;
    std::string text(client);
    in6_addr address{};
    if (inet_pton(AF_INET6, text.c_str(), &address) != 1 || IN6_IS_ADDR_V4MAPPED(&address)) return text;
    return std::string(address.s6_addr, address.s6_addr + kPrefixBytes) + "/64";
}

}  // namespace

bool RateLimit::Take(std::string_view client, int64_t now) {
    const std::lock_guard lock(mutex_);
    if (now >= nextSweep_) {
        std::erase_if(periods_, [now](const auto& entry) { return entry.second.end <= now; });
        nextSweep_ = now + seconds_;
    }
    Period& period = periods_[Subscriber(client)];
    if (period.end <= now) period = {.end = now + seconds_};
    if (period.used >= attempts_) return false;
    ++period.used;
    return true;
}

void RateLimit::Refund(std::string_view client) {
    const std::lock_guard lock(mutex_);
    const auto period = periods_.find(Subscriber(client));
    if (period != periods_.end() && period->second.used > 0) --period->second.used;
}

}  // namespace vask
