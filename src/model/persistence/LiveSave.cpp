// The members of `SaveData` that lead to the device or to the server's text.

#include "model/persistence/SaveJson.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "protocol/JsonCompressor.h"

namespace vask {

SaveData& SaveData::Instance() {
    return SavePersistence::Get().data();
}

void SaveData::Save() {
    // May return before anything is on disk, since writes are spaced out and finished later.
    SavePersistence::Get().Save();
}

std::string SaveData::GetJson() {
    // Taken from the live save, so it includes changes that no file holds yet.
    return WriteSave(Instance());
}

std::string SaveData::GetAllSaveData() {
    return JsonCompressor::CompressJson(GetJson());
}

std::optional<SaveData> SaveData::CreateFromServerSaveData(std::string_view compressed) {
    const Result<std::string> json = JsonCompressor::DecompressJson(compressed);
    // A failed decompression is carried on as the error of `save`, so both kinds of failure end in
    // the one log line below. The live save is not touched in either case.
    Result<SaveData> save = json ? ReadSave(*json) : json.error();
    if (save) return *std::move(save);
    LogError("CreateFromServerSaveData failed: {}", save.error().message);
    return std::nullopt;
}

}  // namespace vask
