#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"

namespace vask {

/// Four pixels. Each lane holds two channels: blue and green, or red and alpha.
using Lanes = uint16_t __attribute__((vector_size(16)));
inline constexpr int kPixelsAtOnce = sizeof(Lanes) / sizeof(Pixel);

inline Lanes DividedBy255(Lanes value) {
    return (value + 1 + (value >> 8)) >> 8;
}

}  // namespace vask
