#include "engine/render/device/Overlay.h"

#include <bit>
#include <cstring>

#include "engine/render/device/Lanes.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

constexpr uint64_t kTwoAlphas = 0xFF000000'FF000000;

template <typename Vectors, typename Lanes = Vectors::Lanes>
[[gnu::always_inline]] inline Lanes Mix(const Lanes& under, const Lanes& over, uint16_t opacity) {
    using Words = Vectors::Words;
    const Words alphas = std::bit_cast<Words>(over) >> 24;
    Lanes share = std::bit_cast<Lanes>(alphas | alphas << 16);
    if (opacity < 255) share = DividedBy255<Lanes>(share * opacity);
    const Lanes kept = 255 - share;
    return DividedBy255<Lanes>((over & 0xFF) * share + (under & 0xFF) * kept) |
           DividedBy255<Lanes>((over >> 8) * share + (under >> 8) * kept) << 8;
}

/// The alpha bits that any pixel of a group has, and those that all of them have.
struct Alphas {
    uint64_t any = 0;
    uint64_t all = 0;
};

/// The alphas are tested in words read straight from memory: taken out of a vector, they would pass through the stack,
/// and most groups are clear and go no further.
template <int kCount>
[[gnu::always_inline]] inline Alphas AlphasOf(const Pixel* from) {
    if constexpr (kCount == 1) {
        uint32_t word = 0;
        std::memcpy(&word, from, sizeof(word));
        return {.any = word & kTwoAlphas, .all = (word | uint64_t{word} << 32) & kTwoAlphas};
    } else {
        Alphas alphas{.any = 0, .all = kTwoAlphas};
        for (size_t pair = 0; pair < kCount / 2; ++pair) {
            uint64_t word = 0;
            std::memcpy(&word, from + 2 * pair, sizeof(word));
            alphas.any |= word;
            alphas.all &= word;
        }
        return {.any = alphas.any & kTwoAlphas, .all = alphas.all};
    }
}

/// Blends a group of pixels from `from` over those of `to`, writes it to `into` and tells whether it wrote. A clear
/// group leaves them as they are, and a solid one is copied unless the whole picture is faded; only the others read
/// `to`, and most of a frame is out of the cache.
template <int kCount>
[[gnu::always_inline]] inline bool BlendGroup(Pixel* into, const Pixel* to, const Pixel* from, uint8_t opacity) {
    using Vectors = GroupVectors<kCount>;
    using Lanes = Vectors::Lanes;
    constexpr size_t kBytes = kCount * sizeof(Pixel);
    const Alphas alphas = AlphasOf<kCount>(from);
    if (alphas.any == 0) return false;
    Lanes pixels{};
    std::memcpy(&pixels, from, kBytes);

    if (opacity < 255 || alphas.all != kTwoAlphas) {
        Lanes under{};
        std::memcpy(&under, to, kBytes);
        pixels = Mix<Vectors>(under, pixels, opacity);
    }
    std::memcpy(static_cast<void*>(into), &pixels, kBytes);
    return true;
}

/// Asks for a row of the surface ahead of its turn. The frame is mostly out of the cache by the time the pictures are
/// laid on it, and waiting for the part of the surface under each row took a quarter of the blending's time.
[[gnu::always_inline]] inline void Prefetch(const Pixel* row, int count) {
    constexpr int kPixelsToALine = 64 / sizeof(Pixel);
    for (int x = 0; x < count; x += kPixelsToALine) __builtin_prefetch(row + x, 1);
    __builtin_prefetch(row + count - 1, 1);
}

}  // namespace

VASK_WIDE void Overlay(SDL_Surface& surface, const PixelRect& area, const PixelRect& clip, PixelView picture,
                       uint8_t opacity) {
    const PixelRect inside = area.Intersection(clip).Intersection({0, 0, surface.w, surface.h});
    if (inside.isEmpty()) return;
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        Pixel* to = static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel)) + inside.x;
        const Pixel* from = picture.row(y - area.y) + (inside.x - area.x);
        if (y + 1 < inside.y + inside.h) Prefetch(to + surface.pitch / sizeof(Pixel), inside.w);
        InGroups(to, inside.w,
                 [=]<int kCount>(int x, Pixel* into) { return BlendGroup<kCount>(into, to + x, from + x, opacity); });
    }
}

}  // namespace vask
