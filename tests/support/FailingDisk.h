#pragma once

#include <string>
#include <vector>

#include "base/store/Disk.h"

namespace vask {

/// The real disk until a chosen step; from there on every step fails, as after a power cut. A write that is cut off
/// leaves half of its bytes behind.
class FailingDisk : public Disk {
public:
    /// Lets `count` more steps succeed.
    void FailAfter(int count) { stepsLeft_ = count; }
    void Mend() { stepsLeft_ = kNever; }

    bool hasFailed() const { return hasFailed_; }

    /// Each step asked for so far, such as "write" or "rename".
    const std::vector<std::string>& steps() const { return steps_; }

    bool IsMissing(const std::string& path) override;
    Result<std::string> Read(const std::string& path) override;
    Status Write(const std::string& path, std::string_view bytes) override;
    Status Rename(const std::string& from, const std::string& to) override;
    Status Remove(const std::string& path) override;
    Status FlushFolder(const std::string& path) override;

private:
    static constexpr int kNever = -1;

    Status Step(const std::string& name, const std::string& path);

    int stepsLeft_ = kNever;
    bool hasFailed_ = false;
    std::vector<std::string> steps_;
};

}  // namespace vask
