/*
 * Splits a content string into table and key, and looks the pair up only when its text is asked
 * for.
 */
#include "engine/text/LocalizedString.h"

#include "base/json/JsonReader.h"
#include "engine/text/StringTables.h"

namespace vask {

std::string LocalizedString::Text(std::span<const TextArg> args) const {
    return key.empty() ? std::string() : StringTables::Get().TextWith(table, key, args);
}

void ReadJson(JsonReader& reader, const Json& json, LocalizedString& value) {
    if (!reader.Expect(json.IsString(), "\"table/key\" or \"key\"")) return;
    const std::string& name = json.string();
    const size_t slash = name.find('/');
    // Without a slash the table keeps its present value. Only the first slash divides: "menu/a/b"
    // is key "a/b" in "menu".
    if (slash != name.npos) value.table = name.substr(0, slash);
    value.key = slash == name.npos ? name : name.substr(slash + 1);
}

}  // namespace vask
