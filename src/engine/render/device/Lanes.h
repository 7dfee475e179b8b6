#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/render/Bitmap.h"

namespace vask {

/// Vectors of `kPixels` pixels.
template <int kPixels>
struct VectorsOf {
    /// Each lane holds two channels: blue and green, or red and alpha.
    using Lanes __attribute__((vector_size(kPixels * sizeof(Pixel)))) = uint16_t;
    /// A pixel to each lane.
    using Words __attribute__((vector_size(kPixels * sizeof(Pixel)))) = uint32_t;
};

/// The widest group: 32 bytes. A function that works on it is built twice, with `VASK_WIDE`: for processors with
/// registers that wide, and for the others, where each operation is split in two halves. The program picks one of the
/// two as it is loaded.
inline constexpr int kPixelsAtOnce = 8;
#define VASK_WIDE __attribute__((target_clones("avx2", "default")))

// The functions below are always inlined into the one they serve, so that they are built with its registers, and take
// vectors by reference. The compiler warns, in every file that works on these vectors, that returning a 32-byte vector
// without those registers changes the ABI: no such call is ever made.
#pragma GCC diagnostic ignored "-Wpsabi"

template <typename Lanes>
[[gnu::always_inline]] inline Lanes DividedBy255(const Lanes& value) {
    return (value + 1 + (value >> 8)) >> 8;
}

/// Works along a row of at least `kCount` pixels in groups of that many: `group.template operator()<kCount>(x, into)`
/// works out the group that begins at `x` from the row's pixels, writes it to `into` and tells whether it wrote.
/// Unless the row is a whole number of groups, the last overlaps the one before it; it is worked out first, before
/// the row has changed, and written last, so that no pixel is blended twice and the pixels the two share come out the
/// same from both.
template <int kCount, typename Group>
[[gnu::always_inline]] inline void InGroupsOf(Pixel* row, int count, const Group& group) {
    const int last = count - kCount;
    std::array<Pixel, kCount> lastDone;
    const bool isLastDone = group.template operator()<kCount>(last, lastDone.data());
    for (int x = 0; x < last; x += kCount) group.template operator()<kCount>(x, row + x);
    if (isLastDone) std::memcpy(row + last, lastDone.data(), sizeof(lastDone));
}

/// Works along a row in the widest groups that fit it; one too short for half a group goes pixel by pixel. Monster
/// pictures are 64 to 256 pixels wide, a few groups to a row, so the ragged end of a row costs no more than a group.
template <typename Group>
[[gnu::always_inline]] inline void InGroups(Pixel* row, int count, const Group& group) {
    if (count >= kPixelsAtOnce) return InGroupsOf<kPixelsAtOnce>(row, count, group);
    if (count >= kPixelsAtOnce / 2) return InGroupsOf<kPixelsAtOnce / 2>(row, count, group);
    for (int x = 0; x < count; ++x) group.template operator()<1>(x, row + x);
}

/// The vectors that hold a group of `kCount` pixels: a lone pixel has a vector of four to itself.
template <int kCount>
using GroupVectors = VectorsOf<(kCount < kPixelsAtOnce / 2 ? kPixelsAtOnce / 2 : kCount)>;

}  // namespace vask
