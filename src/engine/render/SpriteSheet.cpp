/*
 * Reads a sheet's frames when one is first wanted and lets them go once the sheet falls out of
 * use. `texture()` starts `Read()`, which either reads at once and passes the result to `Take()`,
 * or hands the work to the `SpriteLibrary` and leaves `isBeingRead_` set until `Take()` is called.
 */
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <utility>

#include "engine/render/SheetReader.h"
#include "engine/render/SpriteLibrary.h"

namespace vask {

// A count of 0 or less still gives one frame, and each crop is the whole frame until `Take()`
// learns better.
SpriteSheet::SpriteSheet(std::string path, const SpriteInfo& info)
    : path_(std::move(path)), info_(info), frames_(std::max(info.frames, 1)) {
    for (Frame& frame : frames_) frame.crop = {0, 0, info.width, info.height};
}

const Texture& SpriteSheet::texture(int frame) {
    static const Texture kNone;
    if (frame < 0 || frame >= static_cast<int>(frames_.size())) return kNone;
    isUsed_ = true;
    Frame& wanted = frames_[static_cast<size_t>(frame)];
    if (!wanted.picture && !wanted.isBlank && !isBroken_) {
        // No `else` here: `Read()` may itself set `isBeingRead_`, so the next line covers a
        // reading just begun as well as one under way.
        if (!isBeingRead_) Read();
        if (isBeingRead_) SpriteLibrary::Get().Await();
    }
    return wanted.picture.Use();
}

PixelRect SpriteSheet::crop(int frame) const {
    return frame >= 0 && frame < static_cast<int>(frames_.size()) ? frames_[static_cast<size_t>(frame)].crop
                                                                  : PixelRect{};
}

void SpriteSheet::DropIfUnused() {
    // The first call after a `texture()` clears the mark and keeps the pixels; a second with no
    // `texture()` between frees them.
    if (std::exchange(isUsed_, false)) return;
    for (Frame& frame : frames_) frame.picture.Drop();
}

void SpriteSheet::Read() {
    std::vector<bool> missing(frames_.size());
    for (size_t frame = 0; frame < frames_.size(); ++frame) {
        missing[frame] = !frames_[frame].picture && !frames_[frame].isBlank;
    }
    std::string file = SpriteLibrary::FileOf(path_);
    SpriteLibrary& library = SpriteLibrary::Get();
    if (library.isReadingAside()) {
        isBeingRead_ = true;
        return library.ReadAside(*this, std::move(file), std::move(missing));
    }
    Take(ReadSheetFrames(file, info_, missing));
}

void SpriteSheet::Take(Result<SheetFrames> read) {
    isBeingRead_ = false;
    if (!read) {
        isBroken_ = true;
        return LogError("{}", read.error().message);
    }
    for (const std::string& problem : read->problems) LogError("{}", problem);
    for (size_t index = 0; index < frames_.size() && index < read->frames.size(); ++index) {
        SheetFrames::Frame& frame = read->frames[index];
        // A frame that was not read keeps the picture and crop it has.
        if (!frame.isRead) continue;
        frames_[index].isBlank = frame.isBlank;
        frames_[index].crop = frame.isBlank ? PixelRect{} : frame.crop;
        if (!frame.isBlank) frames_[index].picture.Keep(std::move(frame.texture));
    }
}

}  // namespace vask
