#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace vask {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to standard error and to every live `LogCapture`. Safe on any thread.
void Log(LogLevel level, std::string_view message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For faults in content, code or the machine. A logged error fails a test or a playtest.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Ends the program over a programming mistake that no input can cause.
[[noreturn]] void Panic(std::string_view message);

/// Keeps what is logged while it lives, so that tests and tools can tell what went wrong.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Hands over the lines of one level and forgets them.
    std::vector<std::string> Take(LogLevel level);

private:
    friend void Log(LogLevel level, std::string_view message);

    std::vector<std::string> lines_[3];
};

}  // namespace vask
