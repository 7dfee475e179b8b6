#include "engine/render/device/TextureData.h"

#include <algorithm>

#include "engine/render/device/Blitter.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {

TextureData::TextureData(Bitmap bitmap)
    : waiting_(std::move(bitmap)),
      isOpaque_(std::ranges::all_of(waiting_.pixels, [](Pixel pixel) { return pixel.a == 255; })) {}

TextureData::~TextureData() {
    if (native_ && blitter_) SDL_DestroyTexture(native_);
}

bool TextureData::Upload(Blitter& blitter) {
    if (blitter_) return blitter_->isSoftware() || native_;
    native_ = nullptr;  // Any texture made before went with the renderer that made it.
    if (waiting_.pixels.empty()) return false;
    blitter_ = blitter;
    id_ = blitter.NextTextureId();
    if (!blitter.isSoftware()) return Native() != nullptr;
    pixels_ = {waiting_.pixels.data(), waiting_.width};
    return true;
}

SDL_Texture* TextureData::Native() {
    if (native_ || !blitter_ || waiting_.pixels.empty()) return native_;
    // In the frame buffer's own format, which has no alpha, a blit is a plain copy.
    const bool isSoftware = blitter_->isSoftware();
    const Uint32 format = isSoftware && isOpaque_ ? Uint32{SDL_PIXELFORMAT_RGB888} : kPixelFormat;
    native_ =
        SDL_CreateTexture(blitter_->renderer(), format, SDL_TEXTUREACCESS_STATIC, waiting_.width, waiting_.height);
    if (!native_) {
        LogError("no texture of {} x {} pixels: {}", waiting_.width, waiting_.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(native_, nullptr, waiting_.pixels.data(), PitchOf(waiting_));
    SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
    // The software renderer's own blits and blends read the pixels here; any other has its copy.
    if (!isSoftware) waiting_ = {};
    return native_;
}

}  // namespace vask
