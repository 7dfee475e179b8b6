#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/Result.h"
#include "cook/image/Bitmap.h"

namespace vask {

/// A sprite with every choice made and its drawings turned into plain SVG: all it takes to paint it.
struct SpriteDesign {
    struct Layer {
        std::string file;  ///< The drawing, for error messages.
        std::string markup;
    };

    /// From the back to the front.
    using Frame = std::vector<Layer>;

    std::string path;
    std::string file;  ///< The sprites.json that declares it.
    std::vector<Frame> frames;
    int width = 0;  ///< Of one frame, in pixels, as are the height, the pivot and the border.
    int height = 0;
    std::array<int, 2> pivot = {};
    std::array<int, 4> border = {};
    std::array<float, 2> canvas = {};
    float stroke = 0;
    bool hasRim = false;
    bool isOpaque = false;
    bool isAlsoPng = false;
    bool isStanding = false;  ///< Its pivot is at its feet.

    std::string source() const { return file + ": " + path; }

    /// Where a coordinate of the canvas lands in a frame, in pixels; `axis` is 0 for x and 1 for y.
    float ToPixels(float coordinate, int axis) const;

    /// The SVG document of one frame, at twice its size.
    std::string DocumentOf(const Frame& frame) const;

    /// Paints the frames side by side.
    Result<Bitmap> Paint() const;
};

}  // namespace vask
