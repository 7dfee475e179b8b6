#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Ref.h"
#include "base/Result.h"
#include "base/Service.h"
#include "engine/render/SheetReader.h"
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

    /// Before a frame is drawn: takes the sheets that were read aside. A hurried frame reads the sheets that it
    /// needs aside, on the reader's thread, and goes on without them; any other waits for those being read, and
    /// reads what it needs at once.
    void BeginFrame(bool isHurried);
    /// After the frame is drawn: from now on, until the next frame, sheets are read at once.
    void EndFrame() { isReadingAside_ = false; }
    /// How many times a picture was asked for while its sheet was being read: a drawing that asked is incomplete.
    uint64_t picturesAwaited() const { return picturesAwaited_; }

    /// Where the picture of a path lies on disk.
    static std::string FileOf(std::string_view path);

private:
    friend class SpriteSheet;

    bool isReadingAside() const { return isReadingAside_; }
    void ReadAside(SpriteSheet& sheet, std::string file, std::vector<bool> wanted) {
        reader_.Post(sheet, std::move(file), sheet.info(), std::move(wanted));
    }
    void Await() { ++picturesAwaited_; }

    using Sheets = std::map<std::string, SpriteSheet, std::less<>>;

    Sheets& sheets();
    Status ReadIndex();

    Sheets sheets_;
    bool isIndexRead_ = false;
    bool isReadingAside_ = false;
    uint64_t picturesAwaited_ = 0;
    SheetReader reader_;  ///< Last, so that its thread stops before the sheets go.
};

}  // namespace vask
