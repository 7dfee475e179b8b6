#include "model/persistence/SavePersistence.h"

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

SavePersistence::SavePersistence(std::string folder, Disk& disk) : folder_(folder), store_(std::move(folder), disk) {}

SavePersistence::~SavePersistence() = default;

Status SavePersistence::Start() {
    Result<FolderLock> lock = FolderLock::Take(folder_);
    if (!lock) return lock.error();
    lock_ = *std::move(lock);
    cache_.TryCacheWithBackupRestore();
    Engine::Get().quitting.Connect(this, [this] { SetLeaving(true); });
    Input::Get().pauseChanged.Connect(this, [this](bool isPaused) { SetLeaving(isPaused || Engine::Get().hasQuit()); });
    return {};
}

SaveData& SavePersistence::data() {
    if (!data_) LoadCall();
    return *data_;
}

void SavePersistence::LoadCall() {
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
    if (isLeaving_ || !IsCoolingDown()) {
        WriteAndCoolDown();
    } else if (!pendingWrite_.IsRunning()) {
        pendingWrite_ = SaveRunner::Instance().Run(WriteAfterCooldown());
    }
}

Status SavePersistence::SaveImmediate() {
    aboutToWrite.Emit();
    const Status written = files_.Write(WriteSave(data()));
    hasUnwrittenChanges_ = !written;
    if (!written) {
        LogError("the game could not be saved: {}", written.error().message);
        writeFailed.Emit(written.error());
    }
    return written;
}

void SavePersistence::WriteAndCoolDown() {
    cooldownUntil_ = Clock::Get().unscaledTime() + kCooldownSeconds;
    (void)SaveImmediate();
}

Routine SavePersistence::WriteAfterCooldown() {
    while (IsCoolingDown()) co_await NextFrame();
    WriteAndCoolDown();
}

bool SavePersistence::IsCoolingDown() const {
    return Clock::Get().unscaledTime() + Clock::kTolerance < cooldownUntil_;
}

void SavePersistence::SetLeaving(bool isLeaving) {
    isLeaving_ = isLeaving;
    if (!isLeaving) return;
    if (hasUnwrittenChanges_ || pendingWrite_.IsRunning()) WriteAndCoolDown();
    pendingWrite_.Stop();
    cache_.StoreCache();
}

}  // namespace vask
