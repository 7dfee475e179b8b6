#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "base/Service.h"
#include "base/json/Json.h"

namespace vask {

/// The cooked assets, addressed by their paths below one folder. Every error names the path.
class Assets : public Service<Assets> {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    /// Where the asset lies on disk, for libraries that open files themselves.
    std::string PathOf(std::string_view path) const;

    bool Has(std::string_view path) const;
    Result<std::string> ReadText(std::string_view path) const;
    Result<Json> ReadJson(std::string_view path) const;

    /// The full asset paths of all files in a folder and below it, sorted; none when there is no such folder.
    std::vector<std::string> List(std::string_view folder) const;

private:
    std::string folder_;
};

}  // namespace vask
