/*
 * Runs one thread that sleeps until a text is waiting, takes it out and writes it with the mutex
 * released. Submitters, waiters and the thread share one mutex and one condition variable, so a
 * change of state wakes them all and each checks its own condition again.
 */
#include "model/persistence/SaveWriter.h"

namespace vask {

SaveWriter::SaveWriter(Write write) : write_(std::move(write)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveWriter::Submit(std::string text) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
    }
    changed_.notify_all();
}

void SaveWriter::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !isWriting_; });
}

bool SaveWriter::isIdle() const {
    const std::lock_guard lock(mutex_);
    return !waiting_ && !isWriting_;
}

Status SaveWriter::lastOutcome() const {
    const std::lock_guard lock(mutex_);
    return lastOutcome_;
}

std::vector<Error> SaveWriter::TakeFailures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || isStopping_; });
        if (!waiting_) return;  // Stopping, with nothing left to write.
        std::string text = *std::move(waiting_);
        waiting_.reset();
        // Set under the same lock that empties `waiting_`, so `Finish` and `isIdle` never find the
        // text in neither place and report idle too early.
        isWriting_ = true;
        // A `Submit` during a slow write then needs to wait only for the mutex, not for the disk.
        lock.unlock();
        Status outcome = write_(std::move(text));
        lock.lock();
        isWriting_ = false;
        if (!outcome) failures_.push_back(outcome.error());
        lastOutcome_ = std::move(outcome);
        changed_.notify_all();
    }
}

}  // namespace vask
