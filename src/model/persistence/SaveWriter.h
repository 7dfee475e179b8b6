#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Result.h"

namespace vask {

/// Writes the save's text on a thread of its own, so that no frame waits for the disk. Once handed a text, the thread
/// owns the files until it is idle again: whoever else reads or writes them waits for `Finish` first. A text that is
/// still waiting when a newer one comes is replaced by it, not queued behind it.
class SaveWriter {
public:
    using Write = std::function<Status(std::string text)>;

    explicit SaveWriter(Write write);

    /// Writes what is in flight and what is waiting before the thread ends.
    ~SaveWriter();

    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(std::string text);

    /// Returns once nothing is waiting or being written.
    void Finish();

    bool isIdle() const;

    /// The outcome of the last write to finish.
    Status lastOutcome() const;

    /// The failures since the last call, oldest first.
    std::vector<Error> TakeFailures();

private:
    void Run();

    Write write_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> waiting_;
    bool isWriting_ = false;
    bool isStopping_ = false;
    Status lastOutcome_;
    std::vector<Error> failures_;
    std::thread thread_;  ///< Last, so that it starts once the rest is made.
};

}  // namespace vask
