#pragma once

#include "base/math/Color.h"
#include "base/math/Rect.h"

namespace vask {

/// Where and how a box shows on the screen, with everything that it inherits from its parents applied.
struct Placement {
    Rect rect;           ///< The box in screen pixels: moved and scaled, but not yet turned.
    Rect content;        ///< `rect` less the padding.
    Rect clip;           ///< The part of the screen in which it can be seen and touched.
    Vec2 scale{1, 1};    ///< Screen pixels for each pixel of the layout.
    float rotation = 0;  ///< Degrees anticlockwise about the centre of `rect`.
    Color tint;          ///< Multiplies every colour: group alpha, and the pressed and disabled looks.
};

}  // namespace vask
