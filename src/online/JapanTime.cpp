/*
 * Shifts Unix seconds by nine hours and splits the result into calendar date and time of day.
 */
#include "online/JapanTime.h"

#include <algorithm>
#include <chrono>

namespace vask {

JapanTime JapanTime::FromUnixTime(int64_t seconds) {
    const std::chrono::sys_seconds local{std::chrono::seconds(std::clamp<int64_t>(seconds, 0, kLatestUnixTime)) +
                                         std::chrono::hours(9)};
    // Flooring to whole days separates the two: 54000 s becomes 86400 s after the shift, which is
    // midnight on 2 January 1970 with nothing left over.
    const auto midnight = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{midnight};
    const std::chrono::hh_mm_ss time{local - midnight};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count())};
}

}  // namespace vask
