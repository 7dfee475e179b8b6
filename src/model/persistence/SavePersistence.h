#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "base/store/FileStore.h"
#include "base/store/FolderLock.h"
#include "engine/scene/Routine.h"
#include "model/persistence/SaveCacheManager.h"
#include "model/persistence/SaveFiles.h"
#include "model/persistence/SaveWriter.h"

namespace vask {

struct SaveData;

/// Holds the live save and keeps it on the device; the game reaches it through `SaveData::Instance` and
/// `SaveData::Save`. Make it before the engine, so that objects can use the save until the last is destroyed.
class SavePersistence : public Service<SavePersistence>, public Tracked {
public:
    explicit SavePersistence(std::string folder, Disk& disk = SystemDisk());
    ~SavePersistence();

    /// Keeps other copies of the game out of the folder, prepares the files, and from now on leaves no write waiting
    /// when the engine quits or goes to the background. Fails, touching no file, when another copy has the folder.
    Status Start();

    /// Loaded on first use: the main save, or else the backup, or else a new one.
    SaveData& data();

    /// Once a run, the paths of the files kept of a save that could not be read, so that the player can be told
    /// that a new game begins and where they are; empty when there is nothing to tell.
    std::vector<std::string> TakeLostFiles();

    /// Waits for the write in flight, since the files are the writer's until it ends.
    FileStore& store();

    /// Hands the save to the writer at once, or within a second when the last write was less than a second ago. The
    /// disk is left to the writer's thread; a failure is logged and raises `writeFailed` on a later frame.
    void Save();

    /// Returns once the save is on the device. A failure is also logged and raises `writeFailed`.
    Status SaveImmediate();

    /// Returns once every save handed to the writer is on the device or has failed, and reports the failures now.
    void FinishWrites();

    Signal<> aboutToWrite;  ///< The moment to set the current slot's `saveTimeStamp`.
    Signal<const Error&> writeFailed;

private:
    void LoadCall();
    void WriteAndCoolDown();
    Routine WriteAfterCooldown();
    Routine ReportWhenWritten();
    void ReportFailures();
    bool IsCoolingDown() const;
    void SetLeaving(bool isLeaving);

    std::string folder_;
    FolderLock lock_;
    FileStore store_;
    SaveFiles files_{store_};
    SaveCacheManager cache_{store_, files_};
    std::unique_ptr<SaveData> data_;
    /// Copies of the save, each turned into text on the writer's thread.
    SaveWriter<std::unique_ptr<const SaveData>> writer_;

    double cooldownUntil_ = 0;
    RoutineHandle pendingWrite_;
    RoutineHandle pendingReport_;
    bool hasUnwrittenChanges_ = false;  ///< A write is deferred, or one failed.
    bool isLossTold_ = false;
    bool isLeaving_ = false;  ///< No further frame can be counted on, so nothing is deferred.
};

}  // namespace vask
