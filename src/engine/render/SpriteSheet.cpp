#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteLibrary.h"

namespace vask {

SpriteSheet::SpriteSheet(std::string path, const SpriteInfo& info)
    : path_(std::move(path)), info_(info), frames_(std::max(info.frames, 1)) {
    for (Frame& frame : frames_) frame.crop = {0, 0, info.width, info.height};
}

const Texture& SpriteSheet::texture(int frame) {
    static const Texture kNone;
    if (frame < 0 || frame >= static_cast<int>(frames_.size())) return kNone;
    isUsed_ = true;
    Frame& wanted = frames_[static_cast<size_t>(frame)];
    if (!wanted.picture && !wanted.isBlank && !isBroken_) Read();
    return wanted.picture.Use();
}

PixelRect SpriteSheet::crop(int frame) const {
    return frame >= 0 && frame < static_cast<int>(frames_.size()) ? frames_[static_cast<size_t>(frame)].crop
                                                                  : PixelRect{};
}

void SpriteSheet::DropIfUnused() {
    if (std::exchange(isUsed_, false)) return;
    for (Frame& frame : frames_) frame.picture.Drop();
}

void SpriteSheet::Read() {
    const std::string file = SpriteLibrary::FileOf(path_);
    if (frames_.size() == 1) {
        Result<Bitmap> bitmap = Bitmap::LoadRuns(file);
        if (bitmap) return Hold(frames_[0], *std::move(bitmap));
        isBroken_ = true;
        return LogError("{}", bitmap.error().message);
    }

    std::vector<bool> missing(frames_.size());
    for (size_t frame = 0; frame < frames_.size(); ++frame) {
        missing[frame] = !frames_[frame].picture && !frames_[frame].isBlank;
    }
    Result<std::vector<Bitmap>> read = Bitmap::LoadFrames(file, info_.width, missing);
    if (!read) {
        isBroken_ = true;
        return LogError("{}", read.error().message);
    }
    for (size_t frame = 0; frame < frames_.size(); ++frame) {
        if (!missing[frame]) continue;
        if ((*read)[frame].pixels.empty()) LogError("{}: frame {} lies past the picture's edge", file, frame);
        Hold(frames_[frame], std::move((*read)[frame]));
    }
}

void SpriteSheet::Hold(Frame& frame, Bitmap bitmap) const {
    const PixelRect visible = bitmap.VisibleBounds();
    frame.isBlank = visible.isEmpty();
    if (frame.isBlank) {
        frame.crop = {};
        return;
    }
    // A clear margin stays round what is cut, so that a scaled drawing blends its edges into clear pixels, as the
    // whole frame's would.
    constexpr int kMargin = 2;
    const PixelRect kept =
        PixelRect{visible.x - kMargin, visible.y - kMargin, visible.w + 2 * kMargin, visible.h + 2 * kMargin}
            .Intersection({0, 0, bitmap.width, bitmap.height});
    const bool isSliced = std::ranges::any_of(info_.border, [](float margin) { return margin > 0; });
    const bool isCut = !isSliced && kept != PixelRect{0, 0, bitmap.width, bitmap.height};
    frame.crop = isCut ? kept : PixelRect{0, 0, info_.width, info_.height};
    if (isCut) bitmap = bitmap.Cut(kept);
    frame.picture.Keep(Texture(std::move(bitmap)));
}

}  // namespace vask
