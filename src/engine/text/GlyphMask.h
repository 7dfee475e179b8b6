#pragma once

#include <cstdint>
#include <vector>

namespace vask {

/// How much of each pixel a glyph covers, from 0 to 255, row by row.
struct GlyphMask {
    int left = 0;  ///< Of the first pixel, from the pen; y points down.
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;

    uint8_t At(int x, int y) const { return coverage[y * width + x]; }

    /// The shape grown by `radius` pixels on every side, with round corners: its outline.
    GlyphMask Grown(float radius) const;
};

}  // namespace vask
