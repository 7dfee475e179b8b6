#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/text/FormatText.h"

namespace vask {

class Json;
class JsonReader;

/// Names an entry of the string tables; false when it names none. In content it is "table/key", or "key" alone for
/// the table "common".
struct LocalizedString {
    std::string table = "common";
    std::string key;

    explicit operator bool() const { return !key.empty(); }
    bool operator==(const LocalizedString&) const = default;

    /// The text in the selected language; empty when it names no entry.
    std::string Text(std::span<const TextArg> args = {}) const;
};

void ReadJson(JsonReader& reader, const Json& json, LocalizedString& value);

}  // namespace vask
