#pragma once

#include <cstddef>

#include "engine/render/Bitmap.h"

namespace vask {

/// Looks at pixels that someone else owns.
struct PixelView {
    const Pixel* first = nullptr;
    int stride = 0;  ///< Pixels from one row to the next.

    const Pixel* row(int y) const { return first + static_cast<ptrdiff_t>(y) * stride; }
};

/// How to make a changed copy of part of a picture.
struct Recipe {
    PixelRect source;
    int width = 0;  ///< The size that `source` is scaled to.
    int height = 0;
    PixelRect wanted;  ///< The part of the scaled picture to make.
    Pixel tint{255, 255, 255, 255};
    bool flipX = false;
    bool flipY = false;

    bool isScaled() const { return width != source.w || height != source.h; }
    bool isTinted() const { return tint != Pixel{255, 255, 255, 255}; }
    bool isPlain() const { return !isScaled() && !isTinted() && !flipX && !flipY; }
    bool operator==(const Recipe&) const = default;
};

/// Makes the copy. Scaling averages when it shrinks and interpolates when it grows, and reads nothing outside the
/// source, so that neither the next frame of a sheet nor the colour of clear pixels bleeds in.
Bitmap Repaint(PixelView picture, const Recipe& recipe);

Pixel Tinted(Pixel pixel, Pixel tint);
bool IsOneColour(PixelView picture, const PixelRect& area);

}  // namespace vask
