#pragma once

#include <cstdint>

namespace vask {

/// The last second of the year 9999 in Japan.
constexpr int64_t kLatestUnixTime = 253'402'268'399;

/// A date and time of day at UTC+9. Months and days count from 1.
struct JapanTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// A time before 1970 or after 9999, which only a damaged save holds, gives the nearer of those ends.
    static JapanTime FromUnixTime(int64_t seconds);
};

}  // namespace vask
