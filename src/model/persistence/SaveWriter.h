#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "base/Result.h"

namespace vask {

/// Writes the save on a thread of its own, so that no frame waits for the disk, nor for turning a copy of the save
/// into text. Once handed a save, the thread owns the files until it is idle again: whoever else reads or writes them
/// waits for `Finish` first. A save that is still waiting when a newer one comes is replaced by it, not queued behind
/// it.
template <class Save>
class SaveWriter {
public:
    using Write = std::function<Status(Save save)>;

    explicit SaveWriter(Write write) : write_(std::move(write)), thread_([this] { Run(); }) {}

    /// Writes what is in flight and what is waiting before the thread ends.
    ~SaveWriter() {
        {
            const std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    /// Takes a save that nothing else touches from now on.
    void Submit(Save save) {
        {
            const std::lock_guard lock(mutex_);
            waiting_ = std::move(save);
        }
        changed_.notify_all();
    }

    /// Returns once nothing is waiting or being written.
    void Finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !waiting_ && !isWriting_; });
    }

    bool isIdle() const {
        const std::lock_guard lock(mutex_);
        return !waiting_ && !isWriting_;
    }

    /// The outcome of the last write to finish.
    Status lastOutcome() const {
        const std::lock_guard lock(mutex_);
        return lastOutcome_;
    }

    /// The failures since the last call, oldest first.
    std::vector<Error> TakeFailures() {
        const std::lock_guard lock(mutex_);
        return std::exchange(failures_, {});
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return waiting_ || isStopping_; });
            if (!waiting_) return;  // Stopping, with nothing left to write.
            Save save = *std::move(waiting_);
            waiting_.reset();
            isWriting_ = true;
            lock.unlock();
            Status outcome = write_(std::move(save));
            lock.lock();
            isWriting_ = false;
            if (!outcome) failures_.push_back(outcome.error());
            lastOutcome_ = std::move(outcome);
            changed_.notify_all();
        }
    }

    Write write_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Save> waiting_;
    bool isWriting_ = false;
    bool isStopping_ = false;
    Status lastOutcome_;
    std::vector<Error> failures_;
    std::thread thread_;  ///< Last, so that it starts once the rest is made.
};

}  // namespace vask
