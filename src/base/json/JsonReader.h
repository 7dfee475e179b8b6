#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "base/Fields.h"
#include "base/json/Json.h"

namespace vask {

/// What to do with a member that the type has no field for.
enum class UnknownFields {
    Reject,  ///< For content, where it is a typing mistake.
    Ignore,  ///< For saves and answers, which another version may have written.
};

/// The state of reading one JSON value into typed fields: the first fault, and the way down to it.
/// A field that the JSON does not mention keeps its value. Teach it a new type with an overload of `ReadJson`.
class JsonReader {
public:
    explicit JsonReader(UnknownFields unknownFields) : unknownFields_(unknownFields) {}
    virtual ~JsonReader() = default;

    void Fail(std::string message);
    bool failed() const { return error_.has_value(); }
    Status status() const;

    /// Fails with "expected <what>" unless the condition holds, and gives the condition.
    bool Expect(bool condition, std::string_view what);

    /// Reads a member or an item, putting its key or index into the path of a fault.
    template <class Step, class T>
    void Read(Step step, const Json& json, T& value) {
        if (failed()) return;
        ReadJson(*this, json, value);
        if (failed()) PrependToPath(step);
    }

    /// Reads an item of a list. Outside content, a null in place of a record is an empty entry and mentions no field.
    template <class T>
    void ReadItem(size_t index, const Json& json, T& value) {
        const bool isEmptyEntry = HasFields<T> && json.IsNull() && !rejectsUnknownFields();
        if (!isEmptyEntry) Read(index, json, value);
    }

    bool rejectsUnknownFields() const { return unknownFields_ == UnknownFields::Reject; }

private:
    void PrependToPath(std::string_view key);
    void PrependToPath(size_t index);

    UnknownFields unknownFields_;
    std::optional<std::string> error_;
    std::string path_;
};

/// Finds the members of an object by name, at once when they are asked for in the order in which they stand.
class MemberCursor {
public:
    explicit MemberCursor(const Json& object) : members_(object.members()) {}

    const Json* Find(std::string_view key);
    bool HasFoundAll() const { return found_ == members_.size(); }

private:
    const Json::Object& members_;
    size_t next_ = 0;
    size_t found_ = 0;
};

void ReadJson(JsonReader& reader, const Json& json, bool& value);
void ReadJson(JsonReader& reader, const Json& json, int& value);
void ReadJson(JsonReader& reader, const Json& json, int64_t& value);
void ReadJson(JsonReader& reader, const Json& json, float& value);
void ReadJson(JsonReader& reader, const Json& json, double& value);
void ReadJson(JsonReader& reader, const Json& json, std::string& value);
void ReadJson(JsonReader& reader, const Json& json, Json& value);
void ReadJson(JsonReader& reader, const Json& json, std::vector<bool>& values);

/// The position of a name among `names`; a number stands for itself.
int ReadEnumIndex(JsonReader& reader, const Json& json, std::span<const std::string_view> names);

/// An enum is read as its number. One that counts from 0 may also be read by name, given a function beside it:
///
///     constexpr auto EnumNames(Side) { return Names("left", "right"); }
template <class T>
requires std::is_enum_v<T>
void ReadJson(JsonReader& reader, const Json& json, T& value) {
    int number = 0;
    if constexpr (requires { EnumNames(value); }) {
        number = ReadEnumIndex(reader, json, EnumNames(value));
    } else {
        ReadJson(reader, json, number);
    }
    if (!reader.failed()) value = static_cast<T>(number);
}

template <class T>
void ReadJson(JsonReader& reader, const Json& json, std::optional<T>& value) {
    if (json.IsNull()) return value.reset();
    ReadJson(reader, json, value ? *value : value.emplace());
}

/// The list is replaced as a whole.
template <class T>
void ReadJson(JsonReader& reader, const Json& json, std::vector<T>& values) {
    if (!reader.Expect(json.IsArray(), "a list")) return;
    values.clear();
    values.resize(json.items().size());
    for (size_t i = 0; i < values.size(); ++i) reader.ReadItem(i, json.items()[i], values[i]);
}

/// Content must give every item; elsewhere missing items keep their values and spare ones are passed over.
template <class T, size_t Size>
void ReadJson(JsonReader& reader, const Json& json, std::array<T, Size>& values) {
    const Json::Array& items = json.items();
    if (!reader.Expect(json.IsArray(), "a list")) return;
    if (reader.rejectsUnknownFields() && items.size() != Size) {
        return reader.Fail(fmt::format("expected {} items, not {}", Size, items.size()));
    }
    for (size_t i = 0; i < Size && i < items.size(); ++i) reader.ReadItem(i, items[i], values[i]);
}

template <HasFields T>
void ReadJson(JsonReader& reader, const Json& json, T& record) {
    if (!reader.Expect(json.IsObject(), "an object")) return;
    MemberCursor members(json);
    record.ForEachField([&](std::string_view name, auto& field) {
        if (const Json* member = members.Find(name)) reader.Read(name, *member, field);
    });
    if (members.HasFoundAll() || !reader.rejectsUnknownFields()) return;

    for (const Json::Member& member : json.members()) {
        if (!HasFieldNamed(record, member.key)) return reader.Fail(fmt::format("unknown field \"{}\"", member.key));
    }
    reader.Fail("a field is given twice");
}

/// Overwrites the fields of `value` that the JSON mentions. After a fault, some of them may have been written.
template <class T>
Status FromJson(const Json& json, T& value, UnknownFields unknownFields) {
    JsonReader reader(unknownFields);
    ReadJson(reader, json, value);
    return reader.status();
}

/// As `FromJson`, from text.
template <class T>
Status FromJsonText(std::string_view text, T& value, UnknownFields unknownFields) {
    const Result<Json> json = Json::Parse(text);
    return json ? FromJson(*json, value, unknownFields) : Status(json.error());
}

}  // namespace vask
