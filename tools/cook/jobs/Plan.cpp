/*
 * Gathers jobs by output path and lists faults without stopping. Files and copies go through Add
 * too, so clashes are caught in one place.
 */
#include "cook/jobs/Plan.h"

#include "base/store/Files.h"

namespace vask {
namespace {

class FileJob : public Job {
public:
    FileJob(std::string output, std::string source, std::string bytes)
        : Job(std::move(output), std::move(source)), bytes_(std::move(bytes)) {}

    std::string Ingredients() const override { return bytes_; }
    Status Make(const std::filesystem::path& file) const override { return WriteFile(file, bytes_); }

private:
    std::string bytes_;
};

}  // namespace

void Plan::Add(std::unique_ptr<Job> job) {
    // A new output gets an empty slot here, so a filled one belongs to an earlier job. That job
    // stays and the newcomer is dropped.
    std::unique_ptr<Job>& slot = jobs_[job->output()];
    if (slot) return Report(Fail("{}: {} is already made by {}", job->source(), job->output(), slot->source()));
    slot = std::move(job);
}

void Plan::AddFile(std::string output, std::string source, std::string bytes) {
    Add(std::make_unique<FileJob>(std::move(output), std::move(source), std::move(bytes)));
}

void Plan::AddCopy(std::string output, const std::filesystem::path& source) {
    // The source is read while planning, so an unreadable one is reported and gets no job.
    Result<std::string> bytes = ReadFile(source);
    if (!bytes) return Report(bytes.error());
    AddFile(std::move(output), source, *std::move(bytes));
}

}  // namespace vask
