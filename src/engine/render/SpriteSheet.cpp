#include "engine/render/SpriteSheet.h"

#include "engine/render/SpriteLibrary.h"

namespace vask {

const Texture& SpriteSheet::texture() {
    isUsed_ = true;
    if (texture_ || isBroken_) return texture_;

    if (Result<Bitmap> bitmap = Bitmap::LoadRuns(SpriteLibrary::FileOf(path_))) {
        texture_ = Texture(*std::move(bitmap));
    } else {
        isBroken_ = true;
        LogError("{}", bitmap.error().message);
    }
    return texture_;
}

void SpriteSheet::DropIfUnused() {
    if (!std::exchange(isUsed_, false)) texture_ = {};
}

}  // namespace vask
