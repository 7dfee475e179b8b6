#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/Fields.h"

namespace vask {

class Json;

/// Writes compact JSON straight into a string, with no tree in between. `ToJson` covers whole values; this is for
/// objects and arrays put together on the spot:
///
///     JsonWriter writer;
///     writer.BeginObject().Member("scene", name).Key("open").BeginArray().Value(1).EndArray().EndObject();
///     std::string text = writer.Take();
///
/// The text can always be read back: bytes that are not UTF-8 become U+FFFD, NaN becomes 0, and an infinity becomes the
/// largest number of its type.
class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginArray() { return Open('['); }
    JsonWriter& EndArray() { return Close(']'); }

    JsonWriter& Key(std::string_view key);
    JsonWriter& Null() { return Literal("null"); }

    /// Writes a bool, a number, an enum (as its number), a text, a `Json` tree, a `FIELDS` type, or a list or an
    /// optional of any of these.
    template <class T>
    JsonWriter& Value(const T& value);

    template <class T>
    JsonWriter& Member(std::string_view key, const T& value) {
        return Key(key).Value(value);
    }

    /// Hands over the text and starts afresh.
    std::string Take();

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    JsonWriter& Literal(std::string_view text);
    JsonWriter& String(std::string_view text);
    JsonWriter& Tree(const Json& json);
    JsonWriter& Number(int64_t value);
    JsonWriter& Number(uint64_t value);
    JsonWriter& Number(float value);
    JsonWriter& Number(double value);

    template <class T>
    JsonWriter& Digits(T value);

    /// A key that needs no escaping, as the name of a member never does.
    JsonWriter& FieldName(std::string_view name);

    /// Where to write next, with room for `size` bytes.
    char* Room(size_t size);

    /// Keeps what was written up to `end`, followed by `separator`.
    JsonWriter& Commit(char* end, char separator);

    // Every value is followed by a comma, and whatever closes it takes the last one back.
    std::string buffer_;
    size_t size_ = 0;  ///< How much of the buffer is written.
};

template <class T>
JsonWriter& JsonWriter::Value(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return Literal(value ? std::string_view("true") : std::string_view("false"));
    } else if constexpr (std::signed_integral<T> || std::is_enum_v<T>) {
        return Number(static_cast<int64_t>(value));
    } else if constexpr (std::unsigned_integral<T>) {
        return Number(static_cast<uint64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        return Number(value);
    } else if constexpr (std::same_as<T, Json>) {
        return Tree(value);
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
        return String(value);
    } else if constexpr (HasFields<T>) {
        BeginObject();
        value.ForEachField([this](std::string_view name, const auto& member) { FieldName(name).Value(member); });
        return EndObject();
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Value(*value) : Null();
    } else {
        BeginArray();
        for (const auto& element : value) Value(element);
        return EndArray();
    }
}

/// The JSON text of anything that `JsonWriter::Value` takes.
template <class T>
std::string ToJson(const T& value) {
    return JsonWriter().Value(value).Take();
}

}  // namespace vask
