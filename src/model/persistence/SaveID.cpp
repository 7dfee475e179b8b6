/*
 * Keeps one shared record of user id and purchase count, read from its file on first use and
 * refreshed from the live save by `UpdeteFile`. File access goes through the store of
 * `SavePersistence`, which first waits for running writes.
 */
#include "model/persistence/SaveID.h"

#include "base/Global.h"
#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

const std::string kFile = FileStore::FileOf("vask_brelk_id");
constexpr char kKey[] = "hppoAiztaCpinSjvy82355944";

Global<SaveID> instance;
Global<bool> isLoaded{false};

}  // namespace

SaveID& SaveID::Instance() {
    // The flag is set before loading, so a missing or unreadable file is not tried again on each
    // call.
    if (!std::exchange(*isLoaded, true)) instance->LoadCall();
    return *instance;
}

void SaveID::LoadCall() {
    const std::optional<std::string> json = SavePersistence::Get().store().Load(kFile, kKey).ValueOr(std::nullopt);
    SaveID read;
    // Read into a separate object, so a damaged text leaves the present values whole.
    if (json && FromJsonText(*json, read, UnknownFields::Ignore)) *this = std::move(read);
}

void SaveID::Save() const {
    SavePersistence& persistence = SavePersistence::Get();
    const Status written = persistence.store().Save(kFile, kKey, ToJson(*this));
    if (written) return;
    LogError("the user id could not be saved: {}", written.error().message);
    persistence.writeFailed.Emit(written.error());
}

void SaveID::UpdeteFile() {
    userId = SaveData::Instance().userId;
    kakinCount = SaveData::Instance().kakinCount;
    // Makes the next `Instance()` read the file again.
    isLoaded = false;
    Save();
}

}  // namespace vask
