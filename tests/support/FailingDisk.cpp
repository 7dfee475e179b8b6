/*
 * Counts each operation except IsMissing as a step before it reaches the system disk, and refuses
 * it once the steps granted by FailAfter are used up.
 */
#include "support/FailingDisk.h"

#include "base/store/Files.h"

namespace vask {

bool FailingDisk::IsMissing(const std::string& path) {
    return SystemDisk().IsMissing(path);
}

Result<std::string> FailingDisk::Read(const std::string& path) {
    if (const Status step = Step("read", path); !step) return step.error();
    return SystemDisk().Read(path);
}

Status FailingDisk::Write(const std::string& path, std::string_view bytes) {
    const Status step = Step("write", path);
    // Not flushed: no test outlives the machine, and waiting for the device would only slow them all.
    const Status written = WriteFile(path, step ? bytes : bytes.substr(0, bytes.size() / 2));
    return step ? written : step;
}

Status FailingDisk::Rename(const std::string& from, const std::string& to) {
    const Status step = Step("rename", from);
    return step ? SystemDisk().Rename(from, to) : step;
}

Status FailingDisk::Remove(const std::string& path) {
    const Status step = Step("remove", path);
    return step ? SystemDisk().Remove(path) : step;
}

Status FailingDisk::FlushFolder(const std::string& path) {
    // Counts as a step that can fail, but flushes nothing.
    return Step("flush folder", path);
}

Status FailingDisk::Step(const std::string& name, const std::string& path) {
    steps_.push_back(name);
    // After FailAfter(2) two steps take the count to 1 and 0, and the third fails. The count then
    // stays at 0, so later steps fail too until Mend.
    if (stepsLeft_ == 0) {
        // Mend does not clear this.
        hasFailed_ = true;
        return Fail("cannot {} {}: the disk has failed", name, path);
    }
    // The mark for no limit is -1 and must not be counted down.
    if (stepsLeft_ != kNever) --stepsLeft_;
    return {};
}

}  // namespace vask
