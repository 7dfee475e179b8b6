#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace vask {

/// A text or a number for a placeholder. It owns its value, so it can be kept until the language changes.
class TextArg {
public:
    TextArg(std::string text) : value_(std::move(text)) {}
    TextArg(std::string_view text) : value_(std::string(text)) {}
    TextArg(const char* text) : value_(std::string(text)) {}
    TextArg(std::integral auto number) : value_(static_cast<int64_t>(number)) {}
    TextArg(float number) : value_(number) {}
    TextArg(double number) : value_(number) {}

    /// A number in a format of `FormatNumber`; a text as it is.
    std::string Format(std::string_view format) const;

private:
    std::variant<std::string, int64_t, float, double> value_;
};

/// Fills the placeholders of a pattern known only at run time, such as a translation: `{0}` is the first argument and
/// `{1:N0}` the second in a number format; `{{` and `}}` are braces. A placeholder that is malformed or has no
/// argument stays as written, so a slip in a text shows on screen instead of stopping the game.
std::string FormatTextWith(std::string_view pattern, std::span<const TextArg> args);

/// `FormatText("{0} gains {1:N0} gold", name, amount)`
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FormatTextWith(pattern, std::array<TextArg, sizeof...(Args)>{TextArg(args)...});
}

}  // namespace vask
