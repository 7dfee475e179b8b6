#pragma once

#include <string>
#include <string_view>

namespace vask {

/// Writes record times and durations, given in seconds. A negative time means that there is none.
class TimeFormatter {
public:
    /// "1分5秒250" or "1m5s250", by the selected language; the milliseconds always have three digits.
    static std::string ToVerbose(float sec);
    static std::string ToJapaneseVerbose(float sec);
    static std::string ToEngVerbose(float sec);

    /// What a record kept as 0 until there is one shows: "---" for none, else as `ToVerbose`.
    static std::string ToRecord(float sec);
    static constexpr std::string_view kNoTime = "---";

    /// "1:05"
    static std::string ToColonStyle(float sec);
    /// "65.25s"
    static std::string ToSecondsOnly(float sec, int decimals = 2);
};

/// Writes the time of a stopwatch.
class FloatForString {
public:
    /// "01:05.250"
    static std::string ChangeFloatForString(float limit);
};

}  // namespace vask
