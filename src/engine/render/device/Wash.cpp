#include "engine/render/device/Wash.h"

#include <cstring>

#include "engine/render/device/Lanes.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

Lanes Alternating(uint16_t first, uint16_t second) {
    return Lanes{first, second, first, second, first, second, first, second};
}

}  // namespace

bool CanWash(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888 && !SDL_MUSTLOCK(&surface);
}

void Wash(SDL_Surface& surface, const PixelRect& area, Pixel color) {
    const Lanes kept = Alternating(255 - color.a, 255 - color.a);
    const Lanes addedLow = DividedBy255(Alternating(color.b * color.a, color.r * color.a));
    const Lanes addedHigh = DividedBy255(Alternating(color.g * color.a, 0));
    const auto blend = [=](Pixel* pixels, int count) {
        Lanes lanes{};
        std::memcpy(&lanes, pixels, count * sizeof(Pixel));
        lanes = (DividedBy255((lanes & 0xFF) * kept) + addedLow) | (DividedBy255((lanes >> 8) * kept) + addedHigh) << 8;
        std::memcpy(static_cast<void*>(pixels), &lanes, count * sizeof(Pixel));
    };

    const PixelRect inside = area.Intersection({0, 0, surface.w, surface.h});
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        Pixel* row = static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel)) + inside.x;
        int left = inside.w;
        for (; left >= kPixelsAtOnce; left -= kPixelsAtOnce, row += kPixelsAtOnce) blend(row, kPixelsAtOnce);
        for (; left > 0; --left) blend(row++, 1);
    }
}

}  // namespace vask
