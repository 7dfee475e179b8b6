#pragma once

#include "base/store/FileStore.h"
#include "model/persistence/SaveFiles.h"

namespace vask {

/// Looks after the store's cache of its default file, which is the main save. A failure here is only a warning.
class SaveCacheManager {
public:
    SaveCacheManager(FileStore& store, SaveFiles& files) : store_(store), files_(files) {}

    /// Caches the main save; an unreadable one is set aside and replaced by a copy of the backup.
    void TryCacheWithBackupRestore();

    /// For quitting and going to the background, after which there may be no further frame.
    void StoreCache();

private:
    Status RestoreFromBackup();

    FileStore& store_;
    SaveFiles& files_;
};

}  // namespace vask
