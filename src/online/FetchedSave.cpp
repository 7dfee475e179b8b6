/*
 * Unwraps a take-over answer in layers: a JSON list, the compressed text in its first entry, and
 * the JSON of the save itself. A failure at one layer returns an error without touching `current`.
 */
#include "online/FetchedSave.h"

#include "base/json/JsonReader.h"
#include "model/save/SaveData.h"
#include "model/save/SaveRepair.h"
#include "protocol/JsonCompressor.h"
#include "protocol/ServerRecords.h"

namespace vask {
namespace {

/// Any object would read without a fault, since every member is optional.
bool LooksLikeSave(const Json& json) {
    return !json["userId"].string().empty() && !json["saveSlots"].items().empty();
}

}  // namespace

Result<SaveData> ReadFetchedSave(std::string_view answer, const SaveData& current) {
    std::vector<ServerSaveData> stored;
    if (!FromJsonText(answer, stored, UnknownFields::Ignore) || stored.empty()) return Fail("the answer lists no save");

    const Result<std::string> text = JsonCompressor::DecompressJson(stored.front().savedata);
    if (!text) return Fail("the save cannot be unpacked");

    const Result<Json> json = Json::Parse(*text);
    // Working on a copy means that a read which fails halfway spoils only the copy.
    SaveData save = current;
    if (!json || !LooksLikeSave(*json) || !FromJson(*json, save, UnknownFields::Ignore))
        return Fail("the save is damaged");
    // Repair comes last, since it must see the merged result.
    RepairSave(save);
    return save;
}

}  // namespace vask
