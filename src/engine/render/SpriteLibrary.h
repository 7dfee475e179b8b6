#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Result.h"
#include "base/Service.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSheet.h"

namespace vask {

/// What a sprite's file ends in: its pixels are packed as runs (`PackPixelRuns`), in the order of `Pixel`.
inline constexpr std::string_view kSpriteExtension = "pix";

/// Every picture in `sprites/index.json`, which is read when the first is asked for. Most code needs only `Sprite`.
class SpriteLibrary : public Service<SpriteLibrary>, public Tracked {
public:
    /// By "path" or "path#frame".
    Result<Sprite> Find(std::string_view name);
    /// The paths of the pictures below a folder, in order; of all of them for "".
    std::vector<std::string> List(std::string_view folder);

    /// For each change of scene: frees the pixels that were not drawn since the last one.
    void DropUnused();

    /// Where the picture of a path lies on disk.
    static std::string FileOf(std::string_view path);

private:
    using Sheets = std::map<std::string, SpriteSheet, std::less<>>;

    Sheets& sheets();
    Status ReadIndex();

    Sheets sheets_;
    bool isIndexRead_ = false;
};

}  // namespace vask
