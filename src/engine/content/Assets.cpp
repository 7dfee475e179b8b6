/*
 * Reads and lists files below one root folder. Callers pass paths relative to it, and PathOf is
 * where they become disk paths.
 */
#include "engine/content/Assets.h"

#include <algorithm>
#include <filesystem>

#include "base/store/Files.h"

namespace vask {

namespace fs = std::filesystem;

std::string Assets::PathOf(std::string_view path) const {
    return fmt::format("{}/{}", folder_, path);
}

bool Assets::Has(std::string_view path) const {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(path), ignored);
}

Result<std::string> Assets::ReadText(std::string_view path) const {
    if (!Has(path)) return Fail("{}: no such file", path);
    return ReadFile(PathOf(path));
}

Result<Json> Assets::ReadJson(std::string_view path) const {
    const Result<std::string> text = ReadText(path);
    if (!text) return text.error();
    Result<Json> json = Json::Parse(*text);
    // The parser's message lacks the file, so the path is put in front.
    if (!json) return Fail("{}: {}", path, json.error().message);
    return json;
}

std::vector<std::string> Assets::List(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code ignored;
    // With an error code, a missing folder gives an empty range instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(PathOf(folder), ignored)) {
        // Cuts the root and its slash: below "assets", "assets/maps/Town.tmj" becomes
        // "maps/Town.tmj".
        if (entry.is_regular_file(ignored)) paths.push_back(entry.path().string().substr(folder_.size() + 1));
    }
    std::ranges::sort(paths);
    return paths;
}

}  // namespace vask
