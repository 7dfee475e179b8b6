/*
 * Reads the clip lists from one JSON file and tells which named sounds lack a clip. A failed read
 * or parse ends the load with an error, whereas a missing clip does not: it shows up only in the
 * separate check on the loaded tables.
 */
#include "model/ClipTables.h"

#include "base/json/JsonReader.h"
#include "engine/content/Assets.h"
#include "model/Sounds.h"

namespace vask {

Result<ClipTables> ClipTables::Load() {
    constexpr std::string_view kFile = "clips.json";

    const Result<Json> json = Assets::Get().ReadJson(kFile);
    if (!json) return json.error();

    ClipTables tables;
    // A field that `ClipTables` does not list is refused, so a misspelt table name cannot pass
    // unnoticed.
    const Status read = FromJson(*json, tables, UnknownFields::Reject);
    if (!read) return Fail("{}: {}", kFile, read.error().message);
    return tables;
}

std::vector<std::string> ClipTables::MissingClips() const {
    std::vector<std::string> missing;
    const auto check = [&](std::string_view table, const std::vector<AudioClip>& clips, const auto& sounds) {
        for (const auto sound : sounds) {
            const auto number = static_cast<size_t>(sound);
            // A list that ends before the sound's number counts as a missing clip too. The size
            // test must come first, as it guards the index.
            if (number >= clips.size() || !clips[number]) missing.push_back(fmt::format("{} {}", table, number));
        }
    };
    check("BGM", BGM, kEveryMusic);
    check("SystemSE", SystemSE, kEverySystemSound);
    check("BattleSE", BattleSE, kEveryBattleSound);
    check("LongSE", LongSE, kEveryLongSound);
    return missing;
}

}  // namespace vask
