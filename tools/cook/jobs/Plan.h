#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cook/jobs/Job.h"

namespace vask {

/// Every file that the assets folder should hold, and the faults met while finding that out. A fault costs only the
/// asset it is in, so one run reports them all.
class Plan {
public:
    /// Two jobs with the same output are an error that names both sources.
    void Add(std::unique_ptr<Job> job);

    /// Adds a file with the given bytes.
    void AddFile(std::string output, std::string source, std::string bytes);

    /// Adds an unchanged copy of `source`.
    void AddCopy(std::string output, const std::filesystem::path& source);

    void Report(Error error) { errors_.push_back(std::move(error)); }

    /// By output.
    const std::map<std::string, std::unique_ptr<Job>>& jobs() const { return jobs_; }
    const std::vector<Error>& errors() const { return errors_; }

private:
    std::map<std::string, std::unique_ptr<Job>> jobs_;
    std::vector<Error> errors_;
};

}  // namespace vask
