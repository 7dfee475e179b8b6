/*
 * Owns the live save and decides when it reaches the disk. `Save` only marks a change and writes
 * at most about once a second, handing a copy to the writer, while routines wait out the cooldown
 * and report failures. On quitting or pausing, everything is written and awaited on the spot,
 * since no later frame is certain. Code that touches the files itself calls `writer_.Finish()`
 * first, so that it does not meet a write halfway.
 */
#include "model/persistence/SavePersistence.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Clock.h"
#include "model/persistence/SaveJson.h"
#include "model/persistence/SaveRunner.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

constexpr double kCooldownSeconds = 1;

}  // namespace

SavePersistence::SavePersistence(std::string folder, Disk& disk)
    : folder_(folder),
      store_(std::move(folder), disk),
      writer_([this](std::unique_ptr<const SaveData> save) { return files_.Write(WriteSave(*save)); }) {}

SavePersistence::~SavePersistence() {
    writer_.Finish();
    // No frame is left in which to tell the player, but the log still hears of it.
    for (const Error& failure : writer_.TakeFailures()) LogError("the game could not be saved: {}", failure.message);
}

Status SavePersistence::Start() {
    // The lock comes before anything that may move or copy files in the folder.
    Result<FolderLock> lock = FolderLock::Take(folder_);
    if (!lock) return lock.error();
    lock_ = *std::move(lock);
    writer_.Finish();
    cache_.TryCacheWithBackupRestore();
    Engine::Get().quitting.Connect(this, [this] { SetLeaving(true); });
    // Once the game has quit, the end of a pause must not switch leaving off again.
    Input::Get().pauseChanged.Connect(this, [this](bool isPaused) { SetLeaving(isPaused || Engine::Get().hasQuit()); });
    return {};
}

SaveData& SavePersistence::data() {
    if (!data_) LoadCall();
    return *data_;
}

std::vector<std::string> SavePersistence::TakeLostFiles() {
    // Forces the load, without which the list of lost files would still be empty.
    data();
    if (std::exchange(isLossTold_, true)) return {};
    std::vector<std::string> paths;
    for (const std::string& file : files_.lostFiles()) paths.push_back(store_.PathOf(file));
    return paths;
}

FileStore& SavePersistence::store() {
    writer_.Finish();
    return store_;
}

void SavePersistence::LoadCall() {
    writer_.Finish();
    // The new save is in place before reading, and remains the live one if neither file is taken.
    data_ = std::make_unique<SaveData>();
    files_.LoadCall([this](std::string_view json) -> Status {
        Result<SaveData> read = ReadSave(json);
        if (!read) return read.error();
        *data_ = *std::move(read);
        return {};
    });
}

void SavePersistence::Save() {
    hasUnwrittenChanges_ = true;
    // A save at 10.0 s is written at once; one at 10.3 s waits until 11.0 s, and further ones
    // before then share that write.
    if (isLeaving_ || !IsCoolingDown()) {
        WriteAndCoolDown();
    } else if (!pendingWrite_.IsRunning()) {
        pendingWrite_ = SaveRunner::Instance().Run(WriteAfterCooldown());
    }
}

Status SavePersistence::SaveImmediate() {
    // Listeners run before the copy below, so what they put into the live save is still written.
    aboutToWrite.Emit();
    writer_.Submit(std::make_unique<const SaveData>(data()));
    hasUnwrittenChanges_ = false;
    FinishWrites();
    return writer_.lastOutcome();
}

void SavePersistence::FinishWrites() {
    writer_.Finish();
    ReportFailures();
}

void SavePersistence::ReportFailures() {
    for (const Error& failure : writer_.TakeFailures()) {
        // Marks the changes as unwritten again, so that leaving the game tries once more.
        hasUnwrittenChanges_ = true;
        LogError("the game could not be saved: {}", failure.message);
        writeFailed.Emit(failure);
    }
}

void SavePersistence::WriteAndCoolDown() {
    cooldownUntil_ = Clock::Get().unscaledTime() + kCooldownSeconds;
    if (isLeaving_) {
        (void)SaveImmediate();
        return;
    }
    aboutToWrite.Emit();
    // A copy, so that play can go on changing the live save while the text is made.
    writer_.Submit(std::make_unique<const SaveData>(data()));
    hasUnwrittenChanges_ = false;
    // One report serves all writes that overlap, because it waits until the writer is idle.
    if (!pendingReport_.IsRunning()) pendingReport_ = SaveRunner::Instance().Run(ReportWhenWritten());
}

Routine SavePersistence::ReportWhenWritten() {
    do {
        co_await NextFrame();
    } while (!writer_.isIdle());
    ReportFailures();
}

Routine SavePersistence::WriteAfterCooldown() {
    while (IsCoolingDown()) co_await NextFrame();
    WriteAndCoolDown();
}

bool SavePersistence::IsCoolingDown() const {
    // The tolerance lets a frame that lands a hair before the end count as past it.
    return Clock::Get().unscaledTime() + Clock::kTolerance < cooldownUntil_;
}

void SavePersistence::SetLeaving(bool isLeaving) {
    isLeaving_ = isLeaving;
    if (!isLeaving) return;
    // `isLeaving_` is already set, so this write takes the immediate path. It precedes stopping
    // the pending routine, whose changes it covers.
    if (hasUnwrittenChanges_ || pendingWrite_.IsRunning()) WriteAndCoolDown();
    pendingWrite_.Stop();
    // Also waits for writes handed over earlier and reports them, which leaves the report routine
    // nothing to do.
    FinishWrites();
    pendingReport_.Stop();
    cache_.StoreCache();
}

}  // namespace vask
