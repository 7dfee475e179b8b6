#pragma once

#include <string>

namespace vask {

/// Writes record times and durations, given in seconds. A negative time means that there is none.
class TimeFormatter {
public:
    /// "1分5秒250" or "1m5s250", by the selected language.
    static std::string ToVerbose(float sec);
    static std::string ToJapaneseVerbose(float sec);
    static std::string ToEngVerbose(float sec);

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
