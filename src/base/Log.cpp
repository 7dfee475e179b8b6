/*
 * Writes each message to standard error and hands it to the live captures, which add and remove
 * themselves under the same mutex. `Panic` logs before it aborts, so its message is not lost.
 */
#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace vask {
namespace {

constexpr std::string_view kLevelNames[] = {"info", "warning", "error"};

// Guards the list and the lines inside each capture. It is not recursive, so nothing may log while
// holding it.
std::mutex mutex;
std::vector<LogCapture*> captures;

}  // namespace

void Log(LogLevel level, std::string_view message) {
    const auto index = static_cast<size_t>(level);
    const std::string line = fmt::format("{}: {}\n", kLevelNames[index], message);

    const std::lock_guard lock(mutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    // Captures get the bare message, without the level name or the line break.
    for (LogCapture* capture : captures) capture->lines_[index].emplace_back(message);
}

void Panic(std::string_view message) {
    Log(LogLevel::Error, message);
    std::abort();
}

LogCapture::LogCapture() {
    const std::lock_guard lock(mutex);
    captures.push_back(this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(mutex);
    std::erase(captures, this);
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    const std::lock_guard lock(mutex);
    return std::exchange(lines_[static_cast<size_t>(level)], {});
}

}  // namespace vask
