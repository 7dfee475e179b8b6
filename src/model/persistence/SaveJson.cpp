/*
 * Turns a save into JSON text and back; reading ignores unknown fields and repairs the result
 * before anyone sees it.
 */
#include "model/persistence/SaveJson.h"

#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"
#include "model/save/SaveData.h"
#include "model/save/SaveRepair.h"

namespace vask {

std::string WriteSave(const SaveData& save) {
    return ToJson(save);
}

Result<SaveData> ReadSave(std::string_view json) {
    SaveData save;
    if (const Status read = FromJsonText(json, save, UnknownFields::Ignore); !read) return read.error();
    RepairSave(save);
    return save;
}

}  // namespace vask
