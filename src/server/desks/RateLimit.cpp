/*
 * Counts what each subscriber key uses up in fixed periods, kept in one map behind a mutex, with a
 * sweep inside `Take` so that clients who stay away do not fill it.
 */
#include "server/desks/RateLimit.h"

#include "server/Subscriber.h"

namespace vask {

bool RateLimit::Take(std::string_view client, int64_t now, int64_t cost) {
    const std::lock_guard lock(mutex_);
    if (now >= nextSweep_) {
        std::erase_if(periods_, [now](const auto& entry) { return entry.second.end <= now; });
        nextSweep_ = now + seconds_;
    }
    Period& period = periods_[Subscriber(client)];
    // A new entry has an end of 0, so it starts its period here just as a lapsed one does.
    if (period.end <= now) period = {.end = now + seconds_};
    if (period.used + cost > allowance_) return false;
    period.used += cost;
    return true;
}

void RateLimit::Refund(std::string_view client) {
    const std::lock_guard lock(mutex_);
    const auto period = periods_.find(Subscriber(client));
    if (period != periods_.end() && period->second.used > 0) --period->second.used;
}

}  // namespace vask
