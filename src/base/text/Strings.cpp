/*
 * Trims, splits, replaces and compares text. `Trim` decodes UTF-8 characters at both ends, while
 * the case functions change or compare single bytes and treat only ASCII letters specially. `Trim`
 * and `Split` return views into the caller's text, which must outlive them.
 */
#include "base/text/Strings.h"

#include <algorithm>

#include "base/text/Utf8.h"

namespace vask {

namespace {

bool IsWhiteSpace(char32_t c) {
    constexpr std::u32string_view kOthers = U" \x85\xA0\u1680\u2028\u2029\u202F\u205F\u3000";
    return (c >= '\t' && c <= '\r') || (c >= 0x2000 && c <= 0x200A) || kOthers.find(c) != kOthers.npos;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

/// Where the last character of a text that is not empty starts.
size_t LastCharacter(std::string_view text) {
    // Steps back over continuation bytes, which have the form 10xxxxxx, and stops at byte 0 at the
    // latest.
    size_t at = text.size() - 1;
    while (at > 0 && (text[at] & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    while (!text.empty()) {
        size_t end = 0;
        if (!IsWhiteSpace(NextUtf8(text, end))) break;
        text.remove_prefix(end);
    }
    while (!text.empty()) {
        const size_t start = LastCharacter(text);
        size_t end = start;
        // The character must also reach the end of the text. In a space followed by a stray 0x80
        // byte, the space is decoded but ends too early, so nothing is cut.
        if (!IsWhiteSpace(NextUtf8(text, end)) || end != text.size()) break;
        text = text.substr(0, start);
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const size_t at = text.find(separator);
        // When nothing is found, `npos` takes the whole rest, so an empty text gives one empty
        // piece.
        pieces.push_back(text.substr(0, at));
        if (at == text.npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at 0 again and again without end.
    if (from.empty()) return std::string(text);
    std::string replaced;
    for (size_t at = text.find(from); at != text.npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        // The search goes on behind the match, so "aaa" with "aa" replaced by "a" gives "aa".
        text.remove_prefix(at + from.size());
    }
    replaced.append(text);
    return replaced;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) c = Upper(c);
    return upper;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace vask
