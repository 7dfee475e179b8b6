/*
 * Cuts text into words at white space and tests names against the narrow set of characters allowed
 * in asset paths.
 */
#include "cook/Text.h"

#include <algorithm>
#include <cctype>

namespace vask {

std::vector<std::string> WordsOf(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    std::vector<std::string> words;
    for (size_t start = text.find_first_not_of(kSpace); start != text.npos;) {
        const size_t end = text.find_first_of(kSpace, start);
        words.emplace_back(text.substr(start, end - start));
        // After the last word `end` may be npos. The search from there finds nothing and ends the
        // loop.
        start = text.find_first_not_of(kSpace, end);
    }
    return words;
}

bool IsAssetPath(std::string_view path) {
    const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; };
    return !path.empty() && !path.starts_with('/') && !path.ends_with('/') && path.find("//") == path.npos &&
           std::all_of(path.begin(), path.end(), isAllowed);
}

}  // namespace vask
