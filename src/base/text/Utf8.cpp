/*
 * Reads and writes UTF-8 through utf8proc, one character at a time. Decoding, counting, cutting
 * and repairing are all built on `NextUtf8` and `AppendUtf8`, so they agree on what is one
 * character even in broken text. `IsValidUtf8` asks the library itself, because `NextUtf8` returns
 * the same value for a broken byte as for a real U+FFFD.
 */
#include "base/text/Utf8.h"

#include <utf8proc.h>

#include <cstring>

namespace vask {

char32_t NextUtf8(std::string_view text, size_t& at) {
    utf8proc_int32_t character = 0;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at);
    const auto size = utf8proc_iterate(bytes, static_cast<utf8proc_ssize_t>(text.size() - at), &character);
    // An error gives a negative size and still moves on by one byte, so every loop over a text
    // comes to its end.
    at += size > 0 ? size : 1;
    return size > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
}

void AppendUtf8(std::string& text, char32_t character) {
    const auto code = static_cast<utf8proc_int32_t>(character);
    // No character takes more than four bytes in UTF-8.
    utf8proc_uint8_t bytes[4];
    const auto size = utf8proc_encode_char(
        utf8proc_codepoint_valid(code) ? code : static_cast<utf8proc_int32_t>(kReplacementCharacter), bytes);
    text.append(reinterpret_cast<const char*>(bytes), size);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    for (size_t at = 0; at < text.size();) characters += NextUtf8(text, at);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) AppendUtf8(text, character);
    return text;
}

size_t Utf8Length(std::string_view text) {
    size_t length = 0;
    // `NextUtf8` moves the position and the loop only counts, so each broken byte adds one.
    for (size_t at = 0; at < text.size(); ++length) NextUtf8(text, at);
    return length;
}

std::string_view TruncateUtf8(std::string_view text, size_t length) {
    size_t at = 0;
    // Moves by whole characters, so the cut never splits a valid one. A length beyond the end
    // gives the whole text.
    for (; at < text.size() && length > 0; --length) NextUtf8(text, at);
    return text.substr(0, at);
}

bool IsValidUtf8(std::string_view text) {
    // What repairing would leave as it is: each character read whole and written back the same, as the shortest
    // form of a character that Unicode has.
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    for (size_t at = 0; at < text.size();) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(bytes + at, static_cast<utf8proc_ssize_t>(text.size() - at), &character);
        if (size <= 0 || !utf8proc_codepoint_valid(character)) return false;
        utf8proc_uint8_t written[4];
        const auto writtenSize = utf8proc_encode_char(character, written);
        // A longer form than needed is written back shorter, and so fails on its size.
        if (writtenSize != size || std::memcmp(written, bytes + at, static_cast<size_t>(size)) != 0) return false;
        at += static_cast<size_t>(size);
    }
    return true;
}

std::string RepairUtf8(std::string_view text) {
    // The result can be longer than the text, as one broken byte becomes the three bytes of
    // U+FFFD.
    return EncodeUtf8(DecodeUtf8(text));
}

std::string_view SkipByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

}  // namespace vask
