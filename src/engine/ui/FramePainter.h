#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <vector>

#include "base/Service.h"
#include "base/math/Rect.h"
#include "engine/render/Texture.h"
#include "engine/ui/FrameStyle.h"

namespace vask {

class Canvas;

/// Draws rounded frames cheaply enough for a software renderer. Each look is rasterised once, just large enough for
/// its corners; those are copied unscaled, and all between them is plain rectangles.
class FramePainter : public Service<FramePainter> {
public:
    /// A frame in whole pixels of the display.
    struct Look {
        int width, height, radius, outline, borderInset, border, shade;
        uint32_t color, outlineColor, borderColor;

        auto operator<=>(const Look&) const = default;
    };

    /// A run of one colour along the middle row or column of a frame.
    struct Band {
        int start = 0;
        int end = 0;
        Pixel color;
    };

    /// `scale` multiplies the lengths of the style.
    void Paint(Canvas& canvas, const FrameStyle& style, const Rect& area, float scale, Color tint);

private:
    struct Stamp {
        Texture texture;
        std::vector<Band> across;
        std::vector<Band> down;
    };

    const Stamp& StampFor(const Look& look);
    static void Stretch(Canvas& canvas, const Stamp& stamp, const PixelRect& area, Color tint);

    std::map<Look, Stamp> stamps_;
};

}  // namespace vask
