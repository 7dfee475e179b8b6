#pragma once

#include "engine/render/Bitmap.h"

namespace vask {

/// The largest part of a display of that many pixels, in its middle, that has the shape of the logical screen.
PixelRect FitViewport(int width, int height);

/// Display pixels to one logical pixel.
float ScaleOfViewport(const PixelRect& viewport);

}  // namespace vask
