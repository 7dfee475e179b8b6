#pragma once

#include <cstdint>
#include <string_view>

namespace vask {

/// An entry point of a map.
struct Destination {
    std::string_view scene;
    int entry = 0;

    bool operator==(const Destination&) const = default;
};

/// The manor's gate lets in the luckless and the very lucky, by different doors, and sends everyone else far away.
constexpr Destination LuckGateDestination(int64_t luck) {
    if (luck > 500'000) return {"Map05_1EX"};
    if (luck < 1'000) return {"Map05_1Normal"};
    return {"Map01_2", 1};
}

/// Whether an arrival at home sends the player's profile to the server. Times are in seconds.
constexpr bool IsProfileUploadDue(int homeBackCount, int purchases, int64_t lastSent, int64_t now) {
    constexpr int64_t kDay = 86'400;
    const int64_t interval = purchases <= 0 ? 3 * kDay : purchases < 4 ? kDay : kDay / 2;
    return homeBackCount > 10 && lastSent < now - interval;
}

}  // namespace vask
