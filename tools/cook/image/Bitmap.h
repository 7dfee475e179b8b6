#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vask {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// The outline colour of all art.
constexpr Pixel kInk = {0x2b, 0x1d, 0x33, 0xff};

/// A picture in memory, row by row from the top.
struct Bitmap {
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<Pixel> pixels;
};

}  // namespace vask
