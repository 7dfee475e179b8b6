#include "engine/render/device/TextureData.h"

#include <algorithm>

#include "engine/render/device/Blitter.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

/// A streaming texture of the software renderer is a plain block of memory that never moves.
PixelView ViewOf(SDL_Texture* texture) {
    void* first = nullptr;
    int pitch = 0;
    SDL_LockTexture(texture, nullptr, &first, &pitch);
    SDL_UnlockTexture(texture);
    return {static_cast<const Pixel*>(first), pitch / static_cast<int>(sizeof(Pixel))};
}

}  // namespace

TextureData::TextureData(Bitmap bitmap)
    : waiting_(std::move(bitmap)),
      isOpaque_(std::ranges::all_of(waiting_.pixels, [](Pixel pixel) { return pixel.a == 255; })) {}

TextureData::~TextureData() {
    if (native_ && blitter_) SDL_DestroyTexture(native_);
}

SDL_Texture* TextureData::Upload(Blitter& blitter) {
    if (waiting_.pixels.empty()) return blitter_ ? native_ : nullptr;
    const Bitmap bitmap = std::exchange(waiting_, {});

    // In the frame buffer's own format, which has no alpha, a blit is a plain copy.
    const bool isSoftware = blitter.isSoftware();
    const Uint32 format = isSoftware && isOpaque_ ? Uint32{SDL_PIXELFORMAT_RGB888} : kPixelFormat;
    const int access = isSoftware ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
    native_ = SDL_CreateTexture(blitter.renderer(), format, access, bitmap.width, bitmap.height);
    if (!native_) {
        LogError("no texture of {} x {} pixels: {}", bitmap.width, bitmap.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(native_, nullptr, bitmap.pixels.data(), PitchOf(bitmap));
    SDL_SetTextureScaleMode(native_, SDL_ScaleModeLinear);
    if (isSoftware) pixels_ = ViewOf(native_);
    blitter_ = blitter;
    id_ = blitter.NextTextureId();
    return native_;
}

}  // namespace vask
