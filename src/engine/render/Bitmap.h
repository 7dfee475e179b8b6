#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Result.h"
#include "base/math/Color.h"

namespace vask {

/// A colour of eight bits a channel, its alpha not multiplied in. The channels lie in the order of the frame buffer
/// (0xAARRGGBB), the only one that the software renderer blends quickly.
struct Pixel {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    static Pixel From(Color color);
    bool operator==(const Pixel&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    bool isEmpty() const { return w <= 0 || h <= 0; }
    PixelRect Intersection(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

/// A picture in memory, row after row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

    /// A file that `SaveRuns` or the cook wrote: the form in which sprites are read.
    static Result<Bitmap> LoadRuns(const std::string& file);
    /// The frames of such a file that lie side by side, `frameWidth` each: one for each entry of `wanted`, and empty
    /// where it is false, or where the picture ends first. Nothing but those frames is held while it is read.
    static Result<std::vector<Bitmap>> LoadFrames(const std::string& file, int frameWidth,
                                                  const std::vector<bool>& wanted);
    Status SaveRuns(const std::string& file) const;
    Status SavePng(const std::string& file) const;

    /// The smallest rectangle that holds every pixel that is not wholly transparent; empty when there is none.
    PixelRect VisibleBounds() const;
    /// A copy of a part, which lies within the picture.
    Bitmap Cut(const PixelRect& part) const;

    Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    bool operator==(const Bitmap&) const = default;
};

}  // namespace vask
