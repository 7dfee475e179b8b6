/*
 * Fills the store's cache from the main save at the start, falling back on the backup, and writes
 * cached files out when asked. Failures end in the log, so the caller goes on either way.
 */
#include "model/persistence/SaveCacheManager.h"

namespace vask {

void SaveCacheManager::TryCacheWithBackupRestore() {
    const Status cached = store_.CacheFile(SaveFiles::kMain);
    if (cached) return;
    LogWarning("the save is unreadable, trying its backup: {}", cached.error().message);
    if (const Status restored = RestoreFromBackup()) {
        LogInfo("the save was restored from its backup");
    } else {
        LogWarning("the save could not be restored: {}", restored.error().message);
    }
}

Status SaveCacheManager::RestoreFromBackup() {
    // Asked before the main save is moved, so that without a backup it stays where it is.
    if (!store_.HasKey(SaveFiles::kBackup, SaveFiles::kKey)) return Fail("there is no readable backup");
    Status status = files_.SetAside(SaveFiles::kMain);
    // A copy and not a rename, so that the backup is still there should the new main save fail.
    if (status) status = store_.CopyFile(SaveFiles::kBackup, SaveFiles::kMain);
    if (status) status = store_.CacheFile(SaveFiles::kMain);
    return status;
}

void SaveCacheManager::StoreCache() {
    if (const Status stored = store_.StoreCachedFiles(); !stored) LogWarning("{}", stored.error().message);
}

}  // namespace vask
