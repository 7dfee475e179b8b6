#pragma once

#include <cstdint>

#include "base/math/Vec2.h"
#include "engine/render/device/Repaint.h"

struct SDL_Surface;

namespace vask {

/// How a picture lies turned on the screen.
struct Turning {
    PixelRect area;     ///< Where the picture would lie unturned, at its own size.
    float degrees = 0;  ///< Anticlockwise on the screen.
    Vec2 pivot;         ///< What it turns about, in pixels from the corner of `area`.
    uint8_t opacity = 255;
};

/// Blends a turned picture over part of a surface that `CanWash` accepts, sampling it between pixels so that its edges
/// are smooth. SDL's software renderer makes a turned copy of the picture for every drawing, at many times the cost.
void OverlayTurned(SDL_Surface& surface, const PixelRect& clip, PixelView picture, const Turning& turning);

}  // namespace vask
