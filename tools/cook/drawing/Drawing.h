#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cook/drawing/Palette.h"

namespace vask {

/// What a drawing leaves open, so that it can serve many sprites and frames.
struct DrawingInputs {
    std::array<std::string, 3> slots;          ///< The ramps that stand for A, B and C; empty when unfilled.
    std::array<float, 2> canvas = {128, 128};  ///< `<mirror>` reflects about its middle; `<wrap>` repeats by its size.
    int step = 0;                              ///< Of a walk: -1, 0 or 1.
    float progress = 0;                        ///< Through the frames of an animation, from 0 to 1.
};

/// Turns a fragment in the drawing language (see docs/art.md) into plain SVG elements, led by the gradients they use.
Result<std::string> ExpandDrawing(std::string_view fragment, const Palette& palette, const DrawingInputs& inputs);

}  // namespace vask
