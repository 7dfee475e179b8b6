#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "base/Result.h"
#include "base/math/Vec2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/device/FrameChanges.h"
#include "engine/render/device/RepaintCache.h"

struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace vask {

class Texture;
struct DrawOptions;

/// Draws in whole display pixels through an SDL renderer, by the quickest way that this renderer has. What it is told
/// to draw reaches the pixels when the frame is read or presented, less what opaque drawings made later hide.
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
    /// While rehearsing, drawing makes ready what it would draw, scaled copies included, and draws nothing.
    void SetRehearsing(bool isRehearsing) { isRehearsing_ = isRehearsing; }
    void Fill(const PixelRect& area, Pixel color);
    void Blit(const Texture& texture, const PixelRect& source, const PixelRect& area, const DrawOptions& options);

    Result<Bitmap> ReadPixels();
    void Present();

private:
    /// A fill, or a blit of a picture ready to be copied as it stands but for the tint of `recipe`.
    struct Drawing {
        PixelRect clip;
        PixelRect area;
        Pixel color;                          ///< Of a fill.
        TextureData* texture = nullptr;       ///< Null for a fill.
        std::shared_ptr<TextureData> keeper;  ///< Holds a texture that no copy of the cache holds.
        Recipe recipe;
        float rotation = 0;
        Vec2 origin;
        bool isSolid = false;

        /// Whether it is a picture at the size it is drawn, mirrored and coloured already but for its opacity.
        bool isReady() const;
    };

    void BlitRepainted(TextureData& texture, Recipe recipe, PixelRect area, const DrawOptions& options);
    void Submit(TextureData& texture, std::shared_ptr<TextureData> keeper, const Recipe& recipe, const PixelRect& area,
                const DrawOptions& options);
    /// Draws what is waiting, leaving out what is hidden.
    void Flush();
    /// Where what is waiting would change the frame that is shown.
    Redraw FindChanges();
    /// Forgets what a window showed once it has changed size.
    static int WatchWindow(void* blitter, SDL_Event* event);
    /// Draws the part of `drawing` that lies in `piece`, which it is changed to.
    void DrawWithin(Drawing& drawing, const PixelRect& piece);
    void Draw(const Drawing& drawing);
    void DrawFill(const Drawing& fill);
    void DrawBlit(const Drawing& blit);
    void UseClip(const PixelRect& clip);
    bool IsOversize(const PixelRect& area) const;
    /// Null when the pixels are on a graphics card, or in a format that only SDL can blend.
    SDL_Surface* FrameBuffer() const;

    SDL_Renderer* renderer_;
    SDL_Surface* offScreen_;
    bool isSoftware_;
    PixelRect clip_;
    PixelRect sdlClip_;  ///< The clip that the renderer has.
    std::vector<Drawing> waiting_;
    RepaintCache copies_;
    FrameChanges changes_;
    std::vector<DrawnThing> drawn_;
    uint64_t lastTextureId_ = 0;
    bool isRehearsing_ = false;
};

}  // namespace vask
