/*
 * Expands a pattern from left to right, where each step appends one brace, one filled placeholder
 * or one plain byte and tells how much of the pattern it used up. The inside of a placeholder is
 * cut at its first colon into an argument index and a number format. When either the index or the
 * closing brace fails, the opening brace is copied as text and reading goes on right after it.
 */
#include "base/text/FormatText.h"

#include <algorithm>
#include <optional>

#include "base/text/NumberFormat.h"
#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"

namespace vask {

namespace {

/// The text for what stands between a placeholder's braces.
std::optional<std::string> Fill(std::string_view inside, std::span<const TextArg> args) {
    const std::string_view number = inside.substr(0, inside.find(':'));
    if (!std::all_of(number.begin(), number.end(), IsDigit)) return std::nullopt;
    // An empty index, as in `{}` or `{:N0}`, passes the digit test above and is refused here.
    const std::optional<int> index = ParseInt(number);
    if (!index || *index >= std::ssize(args)) return std::nullopt;
    // Without a colon, as in `{0}`, the minimum keeps the start at the end of the text, which
    // gives an empty format.
    return args[*index].Format(inside.substr(std::min(number.size() + 1, inside.size())));
}

/// Appends what the start of the pattern stands for and tells how many of its bytes that used.
size_t AppendNext(std::string& text, std::string_view pattern, std::span<const TextArg> args) {
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
        text += pattern.front();
        return 2;
    }
    // Stopping at either kind of brace lets "{a {0}" keep its first brace as text and still fill
    // the `{0}`.
    const size_t close = pattern.starts_with('{') ? pattern.find_first_of("{}", 1) : pattern.npos;
    if (close != pattern.npos && pattern[close] == '}') {
        if (const std::optional<std::string> filled = Fill(pattern.substr(1, close - 1), args)) {
            text += *filled;
            return close + 1;
        }
    }
    text += pattern.front();
    return 1;
}

}  // namespace

std::string TextArg::Format(std::string_view format) const {
    if (const auto* number = std::get_if<int64_t>(&value_)) return FormatNumber(*number, format);
    if (const auto* number = std::get_if<float>(&value_)) return FormatNumber(*number, format);
    if (const auto* number = std::get_if<double>(&value_)) return FormatNumber(*number, format);
    return std::get<std::string>(value_);
}

std::string FormatTextWith(std::string_view pattern, std::span<const TextArg> args) {
    std::string text;
    while (!pattern.empty()) pattern.remove_prefix(AppendNext(text, pattern, args));
    return text;
}

}  // namespace vask
