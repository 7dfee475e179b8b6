#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/render/device/Repaint.h"

struct SDL_Texture;

namespace vask {

class Blitter;

/// The pixels behind a `Texture`. They are held once: here until the first draw, and from then on by the renderer;
/// or, for the software renderer, here still, since the game blends most pictures itself and SDL needs a copy only for
/// the few that it draws.
class TextureData {
public:
    explicit TextureData(Bitmap bitmap);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    /// Makes the picture ready to be drawn by `blitter`: false if it cannot be.
    bool Upload(Blitter& blitter);
    /// After `Upload`: the renderer's texture, made if need be; null if it cannot be.
    SDL_Texture* Native();

    /// After `Upload`: a number that no other texture of that blitter has had.
    uint64_t id() const { return id_; }
    bool isOpaque() const { return isOpaque_; }
    /// After `Upload` to the software renderer.
    PixelView pixels() const { return pixels_; }

private:
    Bitmap waiting_;
    bool isOpaque_;
    Ref<Blitter> blitter_;  ///< A blitter that is destroyed takes its textures with it.
    SDL_Texture* native_ = nullptr;
    PixelView pixels_;
    uint64_t id_ = 0;
};

}  // namespace vask
