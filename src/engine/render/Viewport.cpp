/*
 * Fits the logical screen's shape into a display. The tighter side decides the height, and the
 * width follows, rounded to the nearest pixel.
 */
#include "engine/render/Viewport.h"

#include <algorithm>

#include "engine/render/Screen.h"

namespace vask {

PixelRect FitViewport(int width, int height) {
    // At least 1, so that the scale stays above 0.
    const int h = std::max(1, std::min(height, width * kScreenHeight / kScreenWidth));
    const int w = (h * kScreenWidth + kScreenHeight / 2) / kScreenHeight;
    return {(width - w) / 2, (height - h) / 2, w, h};
}

float ScaleOfViewport(const PixelRect& viewport) {
    return static_cast<float>(viewport.h) / kScreenHeight;
}

}  // namespace vask
