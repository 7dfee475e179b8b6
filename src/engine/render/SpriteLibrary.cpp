/*
 * Resolves sprite names to sheets listed in a JSON index, and sets when sheets are read. `Find`
 * and `List` go through `sheets()`, which loads the index on first use. `BeginFrame` first
 * collects what the reader has finished, then chooses whether the coming frame reads aside.
 */
#include "engine/render/SpriteLibrary.h"

#include <charconv>

#include "base/json/JsonReader.h"
#include "engine/content/Assets.h"

namespace vask {
namespace {

constexpr std::string_view kIndexPath = "sprites/index.json";

/// -1 unless the text is a number and nothing more.
int ParseFrame(std::string_view text) {
    int frame = -1;
    const char* end = text.data() + text.size();
    // `from_chars` leaves `frame` alone when it fails, so empty text and a number too large for an
    // int still give -1, even with `ptr` at the end.
    return std::from_chars(text.data(), end, frame).ptr == end ? frame : -1;
}

}  // namespace

Result<Sprite> SpriteLibrary::Find(std::string_view name) {
    // Without a '#' this is `npos`, and `substr` below takes the whole name.
    const size_t mark = name.find('#');
    const auto found = sheets().find(name.substr(0, mark));
    if (found == sheets_.end()) return Fail("no sprite \"{}\"", name);

    SpriteSheet& sheet = found->second;
    const int frame = mark == name.npos ? 0 : ParseFrame(name.substr(mark + 1));
    if (frame < 0 || frame >= sheet.info().frames) {
        return Fail("no sprite \"{}\": its frames are 0 to {}", name, sheet.info().frames - 1);
    }
    return Sprite(sheet, frame);
}

std::vector<std::string> SpriteLibrary::List(std::string_view folder) {
    std::string prefix(folder);
    // The slash keeps "Hero" from also matching "Heroes/1".
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

    std::vector<std::string> paths;
    // The map is sorted, so paths with a common prefix lie together and the walk can stop at the
    // first that lacks it.
    for (auto it = sheets().lower_bound(prefix); it != sheets_.end() && it->first.starts_with(prefix); ++it) {
        paths.push_back(it->first);
    }
    return paths;
}

void SpriteLibrary::DropUnused() {
    for (auto& [path, sheet] : sheets_) sheet.DropIfUnused();
}

void SpriteLibrary::BeginFrame(bool isHurried) {
    reader_.Deliver(!isHurried);
    isReadingAside_ = isHurried;
}

std::string SpriteLibrary::FileOf(std::string_view path) {
    return Assets::Get().PathOf(fmt::format("sprites/{}.{}", path, kSpriteExtension));
}

SpriteLibrary::Sheets& SpriteLibrary::sheets() {
    // The flag is set before the reading, so an index that fails is logged once and not tried
    // again.
    if (!std::exchange(isIndexRead_, true)) {
        if (const Status status = ReadIndex(); !status) LogError("{}", status.error().message);
    }
    return sheets_;
}

Status SpriteLibrary::ReadIndex() {
    const Result<Json> index = Assets::Get().ReadJson(kIndexPath);
    if (!index) return index.error();

    for (const auto& [path, entry] : index->members()) {
        SpriteInfo info;
        const Status status = FromJson(entry, info, UnknownFields::Ignore);
        if (!status) return Fail("{}: {}: {}", kIndexPath, path, status.error().message);
        if (info.width <= 0 || info.height <= 0) return Fail("{}: {} has no size", kIndexPath, path);
        sheets_.try_emplace(path, path, info);
    }
    return {};
}

}  // namespace vask
