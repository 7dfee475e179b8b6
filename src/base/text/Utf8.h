#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vask {

/// Stands in for bytes that are not UTF-8.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The character that starts at byte `at`, which lies inside the text and is moved past the character.
/// A byte that starts no valid sequence reads as one `kReplacementCharacter`.
char32_t NextUtf8(std::string_view text, size_t& at);

/// Appends one character; a surrogate or a number beyond Unicode becomes `kReplacementCharacter`.
void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// The number of characters, as opposed to bytes.
size_t Utf8Length(std::string_view text);

/// The first `length` characters.
std::string_view TruncateUtf8(std::string_view text, size_t length);

bool IsValidUtf8(std::string_view text);

/// The text with every invalid byte replaced by `kReplacementCharacter`.
std::string RepairUtf8(std::string_view text);

/// The text without the byte order mark that some editors put first.
std::string_view SkipByteOrderMark(std::string_view text);

}  // namespace vask
