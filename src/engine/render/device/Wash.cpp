/*
 * Each channel becomes its old value times 255 less the colour's alpha, plus the colour times its
 * alpha, both over 255. The second share is the same for every pixel, so `Tint` works it out once
 * and `Over` only fades and adds.
 */
#include "engine/render/device/Wash.h"

#include <cstring>

#include "engine/render/device/Lanes.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

/// What a colour does to every pixel under it, worked out for a vector of pixels.
template <typename Lanes>
struct Tint {
    // Blue and red are the low bytes of the 16-bit lanes, green and the unused byte the high ones,
    // so each half has its own sum to add.
    Lanes kept;
    Lanes addedLow;
    Lanes addedHigh;

    explicit Tint(Pixel color)
        : kept(Alternating(255 - color.a, 255 - color.a)),
          addedLow(DividedBy255(Alternating(color.b * color.a, color.r * color.a))),
          addedHigh(DividedBy255(Alternating(color.g * color.a, 0))) {}

    /// Washes `kCount` pixels of `from` into `into`.
    template <int kCount>
    [[gnu::always_inline]] void Over(Pixel* into, const Pixel* from) const {
        Lanes lanes{};
        std::memcpy(&lanes, from, kCount * sizeof(Pixel));
        // Each half has 16 bits a channel, enough for 255 * 255. At alpha 128, white over white
        // keeps 127 and adds 128: 255 again, with no carry into the neighbouring byte.
        lanes = (DividedBy255<Lanes>((lanes & 0xFF) * kept) + addedLow) |
                (DividedBy255<Lanes>((lanes >> 8) * kept) + addedHigh) << 8;
        std::memcpy(static_cast<void*>(into), &lanes, kCount * sizeof(Pixel));
    }

private:
    [[gnu::always_inline]] static Lanes Alternating(uint16_t first, uint16_t second) {
        Lanes lanes{};
        for (size_t lane = 0; lane < sizeof(Lanes) / sizeof(uint16_t); lane += 2) {
            lanes[lane] = first;
            lanes[lane + 1] = second;
        }
        return lanes;
    }
};

}  // namespace

bool CanWash(const SDL_Surface& surface) {
    // The fourth byte of this format means nothing, so `Over` may let it fade.
    return surface.format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(&surface);
}

VASK_WIDE void Wash(SDL_Surface& surface, const PixelRect& area, Pixel color) {
    const Tint<GroupVectors<kPixelsAtOnce>::Lanes> wide(color);
    const Tint<GroupVectors<1>::Lanes> narrow(color);
    const PixelRect inside = area.Intersection({0, 0, surface.w, surface.h});
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        Pixel* row = static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel)) + inside.x;
        InGroups(row, inside.w, [&]<int kCount>(int x, Pixel* into) {
            // A full group takes the wide vectors; smaller ones use narrow vectors holding the
            // same colour.
            if constexpr (kCount == kPixelsAtOnce) {
                wide.template Over<kCount>(into, row + x);
            } else {
                narrow.template Over<kCount>(into, row + x);
            }
            return true;
        });
    }
}

}  // namespace vask
