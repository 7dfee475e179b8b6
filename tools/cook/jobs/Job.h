#pragma once

#include <filesystem>
#include <string>

#include "base/Result.h"

namespace vask {

/// The making of one file of the assets folder.
class Job {
public:
    Job(std::string output, std::string source) : output_(std::move(output)), source_(std::move(source)) {}
    virtual ~Job() = default;

    /// The file's path below the assets folder.
    const std::string& output() const { return output_; }

    /// The file, and the name in it, that asked for this job. The runner puts it before the job's errors.
    const std::string& source() const { return source_; }

    /// Everything the result depends on. The job runs again only when this has changed.
    virtual std::string Ingredients() const = 0;

    /// Writes `file`, whose folder exists. Runs on any thread, beside other jobs.
    virtual Status Make(const std::filesystem::path& file) const = 0;

private:
    std::string output_;
    std::string source_;
};

}  // namespace vask
