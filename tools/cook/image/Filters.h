#pragma once

#include "cook/image/Bitmap.h"

namespace vask {

/// Lays `top` over `target` with its top left corner at (x, y). What falls outside is cut off.
void DrawOver(Bitmap& target, const Bitmap& top, int x, int y);

/// Puts an ink rim of `radius` pixels behind the solid parts. Glows and shadows, being translucent, get none.
void AddRim(Bitmap& bitmap, int radius);

/// The picture at half its size. Colours are weighted by their alpha, so that edges do not darken.
Bitmap Halved(const Bitmap& bitmap);

/// Gives each clear pixel beside a visible one that pixel's colour, so that scaling in the game blends in no black.
void BleedColour(Bitmap& bitmap);

/// The least and the greatest alpha in a picture.
struct AlphaRange {
    uint8_t least = 255;
    uint8_t greatest = 0;
};

AlphaRange AlphaRangeOf(const Bitmap& bitmap);

}  // namespace vask
