#pragma once

// For the sources of `engine/render` only: no other header includes this one.

#include <SDL.h>

#include <memory>

#include "engine/render/Bitmap.h"

namespace vask {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// SDL's name for the layout of `Pixel`.
inline constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_BGRA32;

inline int PitchOf(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Pixel));
}

/// A surface for reading the bitmap's own pixels.
inline SurfaceHandle SurfaceOver(const Bitmap& bitmap) {
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width,
                                                            bitmap.height, 32, PitchOf(bitmap), kPixelFormat));
}

}  // namespace vask
