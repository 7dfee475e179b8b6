#include "base/json/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "base/json/Json.h"
#include "base/text/Utf8.h"

namespace vask {

namespace {

constexpr size_t kMaxNumberSize = 32;
constexpr size_t kMaxEscapeSize = 6;  // "\u001f"

/// A text is escaped in pieces of this many bytes, so that room for the worst case stays small.
constexpr size_t kPieceSize = 4096;

/// Readers go through a double, and this is the one float whose shortest digits then round to its neighbour.
constexpr float kDoublyRoundedFloat = 7.038531e-26f;

/// How many bytes an ASCII character takes in a string, with or without a backslash; 0 where more is to be done.
constexpr auto kPlainSizes = [] {
    std::array<uint8_t, 256> sizes{};
    std::fill(sizes.begin() + 0x20, sizes.begin() + 0x80, 1);
    sizes['"'] = sizes['\\'] = 2;
    return sizes;
}();

char* Copy(std::string_view text, char* out) {
    return std::copy(text.begin(), text.end(), out);
}

/// Writes the control or non-ASCII character that `text` starts with, and tells how many bytes it had.
size_t EscapeRare(std::string_view text, char*& out) {
    size_t size = 0;
    const char32_t character = NextUtf8(text, size);
    if (character == '\n') {
        out = Copy("\\n", out);
    } else if (character < 0x20) {
        out = Copy("\\u00", out);
        *out++ = static_cast<char>('0' + character / 16);
        *out++ = "0123456789abcdef"[character % 16];
    } else {
        out = Copy(character == kReplacementCharacter ? "\uFFFD" : text.substr(0, size), out);
    }
    return size;
}

/// Escapes the characters that start in the first `size` bytes of `text`, removes them from it and gives the new end.
char* EscapePiece(std::string_view& text, size_t size, char* out) {
    const char* const bytes = text.data();
    size_t at = 0;
    while (at < size) {
        const char c = bytes[at];
        if (const size_t plainSize = kPlainSizes[static_cast<uint8_t>(c)]) [[likely]] {
            // A stored save is one long string full of quotes; writing the backslash regardless spares a branch.
            out[0] = '\\';
            out[plainSize - 1] = c;
            out += plainSize;
            ++at;
        } else {
            char* end = out;
            at += EscapeRare(text.substr(at), end);
            out = end;
        }
    }
    text.remove_prefix(at);
    return out;
}

template <class T>
T Finite(T value) {
    return std::isnan(value) ? 0 : std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
}

}  // namespace

inline char* JsonWriter::Room(size_t size) {
    // One more for the separator. Growing by pieces leaves doubling to the string, which then clears only what is used.
    if (size_ + size + 1 > buffer_.size()) [[unlikely]]
        buffer_.resize(size_ + size + std::min(size_, kPieceSize) + 1);
    return buffer_.data() + size_;
}

inline JsonWriter& JsonWriter::Commit(char* end, char separator) {
    *end = separator;
    size_ = end + 1 - buffer_.data();
    return *this;
}

JsonWriter& JsonWriter::Open(char bracket) {
    return Commit(Room(0), bracket);
}

JsonWriter& JsonWriter::Close(char bracket) {
    if (buffer_[size_ - 1] == ',') --size_;
    char* out = Room(1);
    *out = bracket;
    return Commit(out + 1, ',');
}

JsonWriter& JsonWriter::Literal(std::string_view text) {
    return Commit(Copy(text, Room(text.size())), ',');
}

JsonWriter& JsonWriter::Key(std::string_view key) {
    String(key);
    buffer_[size_ - 1] = ':';
    return *this;
}

JsonWriter& JsonWriter::FieldName(std::string_view name) {
    char* out = Room(name.size() + 2);
    *out++ = '"';
    out = Copy(name, out);
    *out++ = '"';
    return Commit(out, ':');
}

JsonWriter& JsonWriter::String(std::string_view text) {
    Open('"');
    while (!text.empty()) {
        const size_t size = std::min(text.size(), kPieceSize);
        const char* end = EscapePiece(text, size, Room(size * kMaxEscapeSize));
        size_ = end - buffer_.data();
    }
    return Literal("\"");
}

template <class T>
JsonWriter& JsonWriter::Digits(T value) {
    char* out = Room(kMaxNumberSize);
    return Commit(std::to_chars(out, out + kMaxNumberSize, value).ptr, ',');
}

JsonWriter& JsonWriter::Number(int64_t value) {
    return Digits(value);
}

JsonWriter& JsonWriter::Number(uint64_t value) {
    return Digits(value);
}

JsonWriter& JsonWriter::Number(float value) {
    return std::abs(value) == kDoublyRoundedFloat ? Digits(double{value}) : Digits(Finite(value));
}

JsonWriter& JsonWriter::Number(double value) {
    return Digits(Finite(value));
}

JsonWriter& JsonWriter::Tree(const Json& json) {
    if (json.IsNull()) return Null();
    if (json.IsBool()) return Value(json.boolean());
    if (json.IsInteger()) return Number(json.integer());
    if (json.IsNumber()) return Number(json.number());
    if (json.IsString()) return String(json.string());
    if (json.IsArray()) return Value(json.items());
    BeginObject();
    for (const Json::Member& member : json.members()) Member(member.key, member.value);
    return EndObject();
}

std::string JsonWriter::Take() {
    buffer_.resize(size_ > 0 ? size_ - 1 : 0);
    size_ = 0;
    return std::exchange(buffer_, {});
}

}  // namespace vask
