#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <vector>

namespace vask {

/// What is wrong with the content. The checks go on after a fault, so that one run lists them all.
class Findings {
public:
    /// `where` names the record, text or scene at fault.
    template <class... Args>
    void Add(std::string_view where, fmt::format_string<Args...> format, Args&&... args) {
        faults_.push_back(fmt::format("{}: {}", where, fmt::format(format, std::forward<Args>(args)...)));
    }

    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::vector<std::string> faults_;
};

}  // namespace vask
