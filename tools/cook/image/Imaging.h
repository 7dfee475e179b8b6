#pragma once

#include <string>

#include "base/Result.h"
#include "cook/image/Bitmap.h"

namespace vask {

/// Draws a whole SVG document at the size that it states. Safe on any thread.
Result<Bitmap> RasteriseSvg(const std::string& document);

/// Draws one line of text in a font file. Main thread only.
Result<Bitmap> RasteriseText(const std::string& text, const std::string& font, int size, Pixel colour);

/// Safe on any thread.
Status SavePng(const Bitmap& bitmap, const std::string& file);

/// As the game reads sprites: packed as runs, each pixel blue, green, red, alpha. Safe on any thread.
Status SavePixelRuns(const Bitmap& bitmap, const std::string& file);

}  // namespace vask
