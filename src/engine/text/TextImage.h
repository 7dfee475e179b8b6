#pragma once

#include "engine/render/Bitmap.h"
#include "engine/text/TextLayout.h"

namespace vask {

/// A laid-out text painted into device pixels.
struct TextImage {
    int left = 0;  ///< Of the first pixel, from the top left of the layout.
    int top = 0;
    Bitmap bitmap;
};

/// Paints all outlines and then all letters, those without a colour of their own in `color`. `density` is the number
/// of device pixels to a logical one.
TextImage PaintText(const TextLayout& layout, const TextStyle& style, Color color, float density);

}  // namespace vask
