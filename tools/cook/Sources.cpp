/*
 * Walks a folder tree, keeps the regular files whose names pass the filter and returns their
 * paths.
 */
#include "cook/Sources.h"

#include <algorithm>

namespace vask {

namespace fs = std::filesystem;

std::vector<fs::path> SourcesBelow(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::recursive_directory_iterator at(folder, error), end; at != end; at.increment(error)) {
        const std::string name = at->path().filename();
        if (name.starts_with('.') || name.ends_with('~') || !name.ends_with(ending)) continue;
        if (at->is_regular_file(error)) files.push_back(at->path());
    }
    // The order of a directory walk is unspecified, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace vask
