#include "playtest/monkey/WrittenSaveCheck.h"

#include <algorithm>

#include "base/store/FileStore.h"
#include "engine/scene/Clock.h"
#include "model/persistence/SaveFiles.h"
#include "model/persistence/SavePersistence.h"
#include "model/save/SaveData.h"
#include "playtest/monkey/SaveChecks.h"

namespace vask {

WrittenSaveCheck::WrittenSaveCheck(std::string folder) : folder_(std::move(folder)) {
    SavePersistence& persistence = SavePersistence::Get();
    (void)persistence.store();  // What was handed over before is on the disk, or has failed.
    mainOnDisk_ = Read(SaveFiles::kMain).ValueOr("");
    // Called as the save is handed over, so that the text is the one written. The game stamps it first, since its
    // listener connected at the start.
    persistence.aboutToWrite.Connect(this, [this] {
        if (handedOver_.empty()) firstHandedOverAt_ = Clock::Get().realTime();
        handedOver_.push_back(SaveData::GetJson());
    });
}

Status WrittenSaveCheck::Check() {
    if (handedOver_.empty()) return {};
    Result<std::string> main = Read(SaveFiles::kMain);
    if (!main || *main != handedOver_.back()) {
        // The writer may still be at it, and between its two renames there is no main save: only an overdue save is
        // waited for.
        if (Clock::Get().realTime() < firstHandedOverAt_ + kPatienceSeconds) return {};
        (void)SavePersistence::Get().store();
        main = Read(SaveFiles::kMain);
        if (!main) return Fail("the main save on the disk cannot be read: {}", main.error().message);
    }
    return CheckWritten(*main);
}

Status WrittenSaveCheck::CheckWritten(const std::string& main) {
    // Equal to the text handed over, it reads back as the live save does, which is checked after every move.
    if (main != handedOver_.back()) {
        return Fail("the main save on the disk is not the last one written: {}",
                    WhereTheyDiffer(handedOver_.back(), main));
    }
    // The backup is the main save before the last write, whichever of the saves handed over since were written.
    const std::string backup = Read(SaveFiles::kBackup).ValueOr("");
    const auto earlier = handedOver_.end() - 1;
    if (backup != mainOnDisk_ && std::find(handedOver_.begin(), earlier, backup) == earlier) {
        return Fail("the backup on the disk is none of the saves before the last: {}",
                    WhereTheyDiffer(mainOnDisk_, backup));
    }
    mainOnDisk_ = main;
    handedOver_.clear();
    return {};
}

/// The text of a save file's entry, read as the game reads it; empty when there is no file.
Result<std::string> WrittenSaveCheck::Read(const std::string& file) const {
    FileStore store(folder_);
    Result<std::optional<std::string>> text = store.Load(file, SaveFiles::kKey);
    if (!text) return text.error();
    return text->value_or("");
}

}  // namespace vask
