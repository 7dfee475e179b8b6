/*
 * Turns a number of seconds into display text in several styles. The verbose and stopwatch styles
 * first convert to whole milliseconds and split those with integer arithmetic, while the colon
 * style works on whole seconds. The Japanese and English verbose forms share one routine and
 * differ only in the words passed to it.
 */
#include "model/utility/TimeFormatter.h"

#include <fmt/format.h>

#include "base/math/Saturate.h"
#include "base/text/NumberFormat.h"
#include "model/LocalizationManager.h"

namespace vask {
namespace {

constexpr int64_t kSecond = 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;

/// The words of one language.
struct TimeWords {
    const char* noRecord;
    const char* hours;
    const char* minutes;
    const char* seconds;
};

int64_t Milliseconds(float sec) {
    return ToInt64(sec * 1000.0f);
}

std::string Verbose(float sec, const TimeWords& words) {
    if (sec < 0) return words.noRecord;

    const int64_t time = Milliseconds(sec);
    // Each remainder drops the larger units: 3661.25 s is 3661250 ms, which gives 1 hour, 1
    // minute, 1 second and 250 ms, written "1h1m1s250".
    const int64_t hours = time / kHour;
    const int64_t minutes = time % kHour / kMinute;
    const int64_t seconds = time % kMinute / kSecond;
    const int64_t rest = time % kSecond;

    std::string text;
    if (hours > 0) text += FormatNumber(hours) + words.hours;
    if (minutes > 0) text += FormatNumber(minutes) + words.minutes;
    // The milliseconds have no unit, so straight after the minutes they would read as seconds.
    if (seconds > 0 || rest > 0 || text.empty()) text += FormatNumber(seconds) + words.seconds;
    // Always three digits: 37s40 would read as forty hundredths, not 40 ms.
    if (rest > 0) text += FormatNumber(rest, "D3");
    return text;
}

}  // namespace

std::string TimeFormatter::ToVerbose(float sec) {
    return LocalizationManager::IsJapanese() ? ToJapaneseVerbose(sec) : ToEngVerbose(sec);
}

std::string TimeFormatter::ToJapaneseVerbose(float sec) {
    return Verbose(sec, {"記録なし", "時間", "分", "秒"});
}

std::string TimeFormatter::ToEngVerbose(float sec) {
    return Verbose(sec, {"no record", "h", "m", "s"});
}

std::string TimeFormatter::ToRecord(float sec) {
    // Only an exact 0 gives the dashes. A negative time goes on to `ToVerbose` and shows its words
    // for no record.
    return sec == 0 ? std::string(kNoTime) : ToVerbose(sec);
}

std::string TimeFormatter::ToColonStyle(float sec) {
    if (sec < 0) return "--:--";
    const int64_t seconds = ToInt64(sec);
    // Hours are not split off, so 3725 s shows as "62:05".
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string TimeFormatter::ToSecondsOnly(float sec, int decimals) {
    if (sec < 0) return "N/A";
    // A negative count of decimals is raised to 0, since it would not make a valid format.
    return FormatNumber(sec, fmt::format("F{}", std::max(decimals, 0))) + "s";
}

std::string FloatForString::ChangeFloatForString(float limit) {
    // A negative time is shown as "00:00.000".
    const int64_t time = Milliseconds(std::max(limit, 0.0f));
    return fmt::format("{:02}:{:02}.{:03}", time / kMinute, time % kMinute / kSecond, time % kSecond);
}

}  // namespace vask
