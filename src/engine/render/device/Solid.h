#pragma once

#include "engine/render/device/Repaint.h"

struct SDL_Surface;

namespace vask {

/// Fills part of a surface that `CanWash` accepts with one opaque colour. SDL's own fill writes past the processor's
/// caches, and the pictures blended over it next must then fetch it back from memory.
void FillSolid(SDL_Surface& surface, const PixelRect& area, Pixel color);

/// Copies an opaque picture onto part of such a surface, as it stands: for the same reason as `FillSolid`.
/// `picture` begins at the corner of `area`.
void CopySolid(SDL_Surface& surface, const PixelRect& area, const PixelRect& clip, PixelView picture);

}  // namespace vask
