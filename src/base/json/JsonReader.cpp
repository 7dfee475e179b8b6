/*
 * Reads JSON values into typed variables, checking the kind first and leaving the target alone
 * when a scalar does not fit. Faults collect in the reader, which keeps the first one; the path to
 * it grows from the inside out as nested reads return. `status` joins the two into one message.
 */
#include "base/json/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace vask {

void JsonReader::Fail(std::string message) {
    // Later faults are dropped, so the message stays the one that the path belongs to.
    if (!error_) error_ = std::move(message);
}

Status JsonReader::status() const {
    if (!error_) return {};
    return Error{path_.empty() ? *error_ : fmt::format("{}: {}", path_, *error_)};
}

bool JsonReader::Expect(bool condition, std::string_view what) {
    if (!condition) Fail(fmt::format("expected {}", what));
    return condition;
}

void JsonReader::PrependToPath(std::string_view key) {
    // An index attaches without a dot: "name", then 2, then "units" grows to "name", "[2].name"
    // and "units[2].name".
    path_ = fmt::format("{}{}{}", key, path_.empty() || path_.starts_with('[') ? "" : ".", path_);
}

void JsonReader::PrependToPath(size_t index) {
    PrependToPath(fmt::format("[{}]", index));
}

const Json* MemberCursor::Find(std::string_view key) {
    // Starts after the last hit and wraps round, trying each member at most once. For members a,
    // b, c, asking for b and then a tries a, b and then c, a. A miss ends where it began, so the
    // order is kept for the next key.
    for (size_t tried = 0; tried < members_.size(); ++tried) {
        if (next_ == members_.size()) next_ = 0;
        const Json::Member& member = members_[next_++];
        if (member.key == key) {
            ++found_;
            return &member.value;
        }
    }
    return nullptr;
}

void ReadJson(JsonReader& reader, const Json& json, bool& value) {
    if (reader.Expect(json.IsBool(), "true or false")) value = json.boolean();
}

void ReadJson(JsonReader& reader, const Json& json, int& value) {
    // The range is checked before the cast, which would otherwise change a number such as 2^32 to
    // 0 unnoticed.
    if (reader.Expect(json.IsInteger() && std::in_range<int>(json.integer()), "a 32-bit whole number")) {
        value = static_cast<int>(json.integer());
    }
}

void ReadJson(JsonReader& reader, const Json& json, int64_t& value) {
    if (reader.Expect(json.IsInteger(), "a whole number")) value = json.integer();
}

void ReadJson(JsonReader& reader, const Json& json, float& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (reader.Expect(json.IsNumber(), "a number")) {
        // A double beyond the range of float cannot be cast with a defined result, so 1e300
        // becomes the largest float.
        value = static_cast<float>(std::clamp(json.number(), -kLargest, kLargest));
    }
}

void ReadJson(JsonReader& reader, const Json& json, double& value) {
    if (reader.Expect(json.IsNumber(), "a number")) value = json.number();
}

void ReadJson(JsonReader& reader, const Json& json, std::string& value) {
    if (reader.Expect(json.IsString(), "a text")) value = json.string();
}

void ReadJson(JsonReader&, const Json& json, Json& value) {
    value = json;
}

void ReadJson(JsonReader& reader, const Json& json, std::vector<bool>& values) {
    if (!reader.Expect(json.IsArray(), "a list")) return;
    values.clear();
    for (const Json& item : json.items()) {
        // Elements of `std::vector<bool>` are proxies that cannot bind to `bool&`, hence the
        // local. The size before the push is the item's index.
        bool value = false;
        reader.Read(values.size(), item, value);
        values.push_back(value);
    }
}

int ReadEnumIndex(JsonReader& reader, const Json& json, std::span<const std::string_view> names) {
    // An unknown name gives `names.size()`, which the range check below rejects just like a number
    // too large.
    const int64_t index = json.IsInteger() ? json.integer() : std::ranges::find(names, json.string()) - names.begin();
    if (index >= 0 && index < std::ssize(names)) return static_cast<int>(index);
    reader.Fail(fmt::format("\"{}\" is none of {}", json.string(), fmt::join(names, ", ")));
    return 0;
}

}  // namespace vask
