#pragma once

#include "engine/render/Bitmap.h"

struct SDL_Surface;

namespace vask {

/// Whether `Wash` knows the surface's format.
bool CanWash(const SDL_Surface& surface);

/// Lays a translucent colour over part of an opaque surface, several times as fast as SDL's software renderer does.
/// Every window dims the whole screen behind it in this way.
void Wash(SDL_Surface& surface, const PixelRect& area, Pixel color);

}  // namespace vask
