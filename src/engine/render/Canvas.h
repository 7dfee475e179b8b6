#pragma once

#include <map>
#include <vector>

#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vec2.h"
#include "engine/render/PictureBudget.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace vask {

class Blitter;

/// How a picture is put into its rectangle: mirrored within it, tinted, then turned.
struct DrawOptions {
    Color color;  ///< Multiplies the picture, alpha included.
    bool flipX = false;
    bool flipY = false;
    float rotation = 0;       ///< Degrees anticlockwise.
    Vec2 origin{0.5f, 0.5f};  ///< What it turns about, as a share of the rectangle from its top left corner.
};

/// Draws one frame. Every place and length is in logical pixels and lands on whole pixels of the display.
/// Empty sprites and textures draw nothing.
class Canvas {
public:
    explicit Canvas(Blitter& blitter) : blitter_(blitter) {}

    /// Puts the logical screen on that part of the display and forgets every clip.
    void Reset(const PixelRect& viewport);

    /// Display pixels to one logical pixel. A texture made this much larger than its rectangle is drawn sharp.
    float pixelScale() const { return pixelScale_; }

    /// At its own size, with its pivot on `position`.
    void DrawSprite(const Sprite& sprite, Vec2 position, const DrawOptions& options = {});
    /// Stretched over `area`.
    void DrawSprite(const Sprite& sprite, const Rect& area, const DrawOptions& options = {});
    /// Stretched over `area`, except for the sprite's border, which is drawn `borderScale` times its size.
    void DrawNineSlice(const Sprite& sprite, const Rect& area, Color color = kWhite, float borderScale = 1);

    /// Textures whose areas touch leave no seam.
    void DrawTexture(const Texture& texture, const Rect& area, const DrawOptions& options = {});
    /// Draws only `source`, which is in the texture's own pixels.
    void DrawTexture(const Texture& texture, const Rect& source, const Rect& area, const DrawOptions& options = {});

    void FillRect(const Rect& area, Color color);
    void FillRoundedRect(const Rect& area, float radius, Color color);
    void FillEllipse(const Rect& area, Color color);

    /// Until the matching `PopClip`, draws only what is inside both `area` and the clip before it.
    void PushClip(const Rect& area);
    void PopClip();
    /// Whether any of `area` is inside the clip.
    bool IsVisible(const Rect& area) const;

    /// While rehearsing, drawing reads, paints and scales what it would draw, and draws nothing: for making ready
    /// what is about to be drawn for the first time.
    void SetRehearsing(bool isRehearsing);
    bool isRehearsing() const { return isRehearsing_; }

private:
    PixelRect SnapEdges(const Rect& area) const;
    PixelRect SnapKeepingSize(const Rect& area) const;
    const Texture& Disc(int radius);

    Blitter& blitter_;
    PixelRect viewport_;
    float pixelScale_ = 1;
    std::vector<PixelRect> clips_;
    bool isRehearsing_ = false;
    std::map<int, KeptPicture> discs_;  ///< White, by radius.
};

}  // namespace vask
