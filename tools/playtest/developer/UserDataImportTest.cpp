/*
 * Starting the component begins an import that parses the saves without keeping their JSON, logs
 * its progress, and hands the finished rows to Report, which passes them on to the user list. The
 * importer is a member and the callback captures `this`, so the component must outlive the
 * routine.
 */
#include "playtest/developer/UserDataImportTest.h"

#include "base/Log.h"

namespace vask {

void UserDataImportTest::OnStart() {
    const auto onDone = [this](const UserDataCsvImporter::Rows& rows) { Report(rows); };
    const auto onProgress = [](int count) { LogInfo("[CSV Import] imported: {}", count); };
    StartRoutine(importer_.LoadFromTextAssetCoroutine(csvAsset, onDone, false, true, yieldEvery, onProgress));
}

void UserDataImportTest::Report(const UserDataCsvImporter::Rows& rows) const {
    LogInfo("Imported users: {}", rows.size());
    if (!rows.empty() && rows.front().saveDataObject) {
        const UserDataCsvImporter::UserRow& first = rows.front();
        LogInfo("First user uid={}, name={}, loginSlot={}", first.uid, first.name, first.saveDataObject->loginSlotNum);
    }
    ShowUserList(rows);
}

void UserDataImportTest::ShowUserList(const UserDataCsvImporter::Rows& list) const {
    if (!text) return;
    for (size_t index = 0; index < list.size(); ++index) {
        const std::optional<SaveData>& save = list[index].saveDataObject;
        // A row whose save was empty or unreadable has no parsed object, so that is tested before
        // looking inside.
        if (!save || save->saveSlots[0].heroSaveData.soubiPresets[0].presetName != "プリセット 1") continue;
        LogInfo("{} : {} / {}:{}", index, list[index].name, list[index].uid, save->GetTotalCrystalAmount());
    }
}

}  // namespace vask
