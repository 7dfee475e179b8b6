#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteLibrary.h"

namespace vask {

SpriteSheet::SpriteSheet(std::string path, const SpriteInfo& info)
    : path_(std::move(path)), info_(info), frames_(std::max(info.frames, 1)) {}

const Texture& SpriteSheet::texture(int frame) {
    static const Texture kNone;
    if (frame < 0 || frame >= static_cast<int>(frames_.size())) return kNone;
    isUsed_ = true;
    KeptPicture& picture = frames_[static_cast<size_t>(frame)];
    if (!picture && !isBroken_) Read();
    return picture.Use();
}

void SpriteSheet::DropIfUnused() {
    if (std::exchange(isUsed_, false)) return;
    for (KeptPicture& frame : frames_) frame.Drop();
}

void SpriteSheet::Read() {
    const std::string file = SpriteLibrary::FileOf(path_);
    if (frames_.size() == 1) {
        Result<Bitmap> bitmap = Bitmap::LoadRuns(file);
        if (bitmap) {
            frames_[0].Keep(Texture(*std::move(bitmap)));
            return;
        }
        isBroken_ = true;
        return LogError("{}", bitmap.error().message);
    }

    std::vector<bool> missing(frames_.size());
    for (size_t frame = 0; frame < frames_.size(); ++frame) missing[frame] = !frames_[frame];
    Result<std::vector<Bitmap>> read = Bitmap::LoadFrames(file, info_.width, missing);
    if (!read) {
        isBroken_ = true;
        return LogError("{}", read.error().message);
    }
    for (size_t frame = 0; frame < frames_.size(); ++frame) {
        if (missing[frame]) frames_[frame].Keep(Texture(std::move((*read)[frame])));
    }
}

}  // namespace vask
