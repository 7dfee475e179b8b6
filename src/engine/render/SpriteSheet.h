#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Fields.h"
#include "base/Ref.h"
#include "engine/render/PictureBudget.h"

namespace vask {

struct SheetFrames;

/// What the cook's index says of one picture. Its frames lie side by side; all measures are of one frame.
struct SpriteInfo {
    int width = 0;
    int height = 0;
    int frames = 1;
    std::array<float, 2> pivot{};
    std::array<float, 4> border{};

    FIELDS(width, height, frames, pivot, border)
};

/// One cooked picture, whose pixels are in memory only while it is in use. Each frame is a picture of its own within
/// the `PictureBudget`, so that frames which are not drawn, such as the other ways that a person can face, can be let
/// go while the rest is in sight; and unless the sheet is cut in nine, it is cut to what it shows and a narrow
/// clear margin: the rest of its transparent margins is neither held nor blended.
class SpriteSheet : public Tracked {
public:
    SpriteSheet(std::string path, const SpriteInfo& info);

    const std::string& path() const { return path_; }
    const SpriteInfo& info() const { return info_; }

    /// One frame, read if need be with every other frame that is not in memory, as a frame is seldom drawn alone.
    /// Empty when the file cannot be read, which is logged once, and while it is being read aside (see
    /// `SpriteLibrary::BeginFrame`).
    const Texture& texture(int frame);
    /// Where that frame's texture lies within the frame, once it has been read; the whole frame until then, and for a
    /// sheet that is not cut. Empty when the frame shows nothing.
    PixelRect crop(int frame) const;
    /// Frees the pixels unless they were asked for since the last call.
    void DropIfUnused();

    /// Whether its frames are being read on the `SheetReader`'s thread, and are not drawn until they are.
    bool isBeingRead() const { return isBeingRead_; }
    /// Holds the frames that were read.
    void Take(Result<SheetFrames> read);

private:
    struct Frame {
        KeptPicture picture;
        PixelRect crop;
        bool isBlank = false;  ///< Nothing to read: it is wholly transparent, or it lies past the sheet's edge.
    };

    void Read();

    std::string path_;
    SpriteInfo info_;
    std::vector<Frame> frames_;
    bool isUsed_ = false;
    bool isBroken_ = false;
    bool isBeingRead_ = false;
};

}  // namespace vask
