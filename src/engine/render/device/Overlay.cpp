#include "engine/render/device/Overlay.h"

#include <array>
#include <bit>
#include <cstring>

#include "engine/render/device/Lanes.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

/// The same four pixels as `Lanes`, one to a word.
using Words = uint32_t __attribute__((vector_size(sizeof(Lanes))));
constexpr uint64_t kTwoAlphas = 0xFF000000'FF000000;

inline Lanes Mix(Lanes under, Lanes over, uint16_t opacity) {
    const Words alphas = std::bit_cast<Words>(over) >> 24;
    Lanes share = std::bit_cast<Lanes>(alphas | alphas << 16);
    if (opacity < 255) share = DividedBy255(share * opacity);
    const Lanes kept = 255 - share;
    return DividedBy255((over & 0xFF) * share + (under & 0xFF) * kept) |
           DividedBy255((over >> 8) * share + (under >> 8) * kept) << 8;
}

template <int kCount>
inline void BlendGroup(Pixel* to, const Pixel* from, uint8_t opacity) {
    constexpr size_t kBytes = kCount * sizeof(Pixel);
    // The alphas are tested in two words read straight from memory: taken out of the vector, they would pass through
    // the stack, and most groups are clear and go no further.
    std::array<uint64_t, 2> halves{};
    std::memcpy(halves.data(), from, kBytes);
    const auto [left, right] = halves;
    if (((left | right) & kTwoAlphas) == 0) return;
    Lanes pixels{};
    std::memcpy(&pixels, from, kBytes);

    if (opacity < 255 || (left & right & kTwoAlphas) != kTwoAlphas) {
        Lanes under{};
        std::memcpy(&under, to, kBytes);
        pixels = Mix(under, pixels, opacity);
    }
    std::memcpy(static_cast<void*>(to), &pixels, kBytes);
}

}  // namespace

void Overlay(SDL_Surface& surface, const PixelRect& area, const PixelRect& clip, PixelView picture, uint8_t opacity) {
    const PixelRect inside = area.Intersection(clip).Intersection({0, 0, surface.w, surface.h});
    if (inside.isEmpty()) return;
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        Pixel* to = static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel)) + inside.x;
        const Pixel* from = picture.row(y - area.y) + (inside.x - area.x);
        int x = 0;
        for (; x + kPixelsAtOnce <= inside.w; x += kPixelsAtOnce) BlendGroup<kPixelsAtOnce>(to + x, from + x, opacity);
        for (; x < inside.w; ++x) BlendGroup<1>(to + x, from + x, opacity);
    }
}

}  // namespace vask
