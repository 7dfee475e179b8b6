/*
 * Reads the settings strictly, so that a mistake in them stops `Application::Start` with a message
 * naming the file.
 */
#include "app/Settings.h"

#include "base/json/JsonReader.h"
#include "engine/content/Assets.h"

namespace vask {

Result<Settings> Settings::Load() {
    constexpr std::string_view kFile = "settings.json";
    constexpr size_t kKeyBytes = 32;

    const Result<Json> json = Assets::Get().ReadJson(kFile);
    if (!json) return json.error();

    Settings settings;
    // A misspelt field is an error here instead of being passed over.
    const Status read = FromJson(*json, settings, UnknownFields::Reject);
    if (!read) return Fail("{}: {}", kFile, read.error().message);
    // `size` counts bytes, so a character outside ASCII counts as more than one.
    if (settings.tableKey.size() != kKeyBytes) return Fail("{}: tableKey must be {} characters long", kFile, kKeyBytes);
    return settings;
}

}  // namespace vask
