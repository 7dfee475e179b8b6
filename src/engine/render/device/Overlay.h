#pragma once

#include <cstdint>

#include "engine/render/device/Repaint.h"

struct SDL_Surface;

namespace vask {

/// Blends a picture, pixel for pixel, over part of a surface that `CanWash` accepts. Most of a sprite is either clear
/// or solid, and SDL's software renderer works through those pixels one at a time; this passes over them in groups.
/// `picture` begins at the corner of `area`, and `opacity` fades all of it.
void Overlay(SDL_Surface& surface, const PixelRect& area, const PixelRect& clip, PixelView picture, uint8_t opacity);

}  // namespace vask
