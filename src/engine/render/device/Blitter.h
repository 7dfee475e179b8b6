#pragma once

#include <cstdint>

#include "base/Ref.h"
#include "base/Result.h"
#include "engine/render/Bitmap.h"
#include "engine/render/device/RepaintCache.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace vask {

class Texture;
struct DrawOptions;

/// Draws in whole display pixels through an SDL renderer, by the quickest way that this renderer has.
class Blitter : public Tracked {
public:
    /// Takes the renderer over. `offScreen` is what it draws on, unless that is a window.
    explicit Blitter(SDL_Renderer* renderer, SDL_Surface* offScreen = nullptr);
    ~Blitter();

    SDL_Renderer* renderer() const { return renderer_; }
    bool isSoftware() const { return isSoftware_; }
    PixelRect bounds() const;
    uint64_t NextTextureId() { return ++lastTextureId_; }

    void SetClip(const PixelRect& clip);
    void Fill(const PixelRect& area, Pixel color);
    void Blit(const Texture& texture, const PixelRect& source, const PixelRect& area, const DrawOptions& options);

    Result<Bitmap> ReadPixels();
    void Present();

private:
    void BlitRepainted(TextureData& texture, Recipe recipe, PixelRect area, const DrawOptions& options);
    void Submit(TextureData& texture, const Recipe& recipe, const PixelRect& area, const DrawOptions& options);
    bool IsOversize(const PixelRect& area) const;
    /// Null when the pixels are on a graphics card, or in a format that only SDL can blend.
    SDL_Surface* FrameBuffer() const;

    SDL_Renderer* renderer_;
    SDL_Surface* offScreen_;
    bool isSoftware_;
    PixelRect clip_;
    RepaintCache copies_;
    uint64_t lastTextureId_ = 0;
};

}  // namespace vask
