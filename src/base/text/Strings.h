#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vask {

/// The text without white space at either end; Unicode's wide and no-break spaces count.
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included: there is always one more piece than separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

template <class Texts>
std::string Join(const Texts& texts, std::string_view separator) {
    std::string joined;
    std::string_view before;
    for (const auto& text : texts) {
        joined.append(before).append(text);
        before = separator;
    }
    return joined;
}

/// Replaces every `from`, left to right, without looking into what was put in.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Case is that of the ASCII letters, whatever the language.
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace vask
