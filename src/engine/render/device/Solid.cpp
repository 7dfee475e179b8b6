/*
 * Both functions clip their rectangle to the surface, then write row by row straight into its
 * pixels, with no blending and no lock.
 */
#include "engine/render/device/Solid.h"

#include <algorithm>
#include <cstring>

#include "engine/render/device/Lanes.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

// The pitch is in bytes and may exceed the width, so rows are stepped by it.
Pixel* RowOf(SDL_Surface& surface, int x, int y) {
    return static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel)) + x;
}

}  // namespace

VASK_WIDE void FillSolid(SDL_Surface& surface, const PixelRect& area, Pixel color) {
    // A group of pixels to a store: the compiler fills a colour of four bytes one pixel at a time.
    using Group = uint32_t __attribute__((vector_size(kPixelsAtOnce * sizeof(Pixel))));
    uint32_t value = 0;
    std::memcpy(&value, &color, sizeof value);
    // Adding a scalar to a zero vector puts the colour in each lane.
    const Group group = Group{} + value;
    const PixelRect inside = area.Intersection({0, 0, surface.w, surface.h});
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        Pixel* row = RowOf(surface, inside.x, y);
        int x = 0;
        for (; x + kPixelsAtOnce <= inside.w; x += kPixelsAtOnce)
            std::memcpy(static_cast<void*>(row + x), &group, sizeof group);
        // The pixels too few for a whole group: with groups of 8, a row of 21 leaves 5.
        std::fill_n(row + x, inside.w - x, color);
    }
}

void CopySolid(SDL_Surface& surface, const PixelRect& area, const PixelRect& clip, PixelView picture) {
    const PixelRect inside = area.Intersection(clip).Intersection({0, 0, surface.w, surface.h});
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        // Clipping moves the start in the picture too: with `area.x` at -10 and `inside.x` at 0,
        // copying starts 10 pixels into the row.
        std::copy_n(picture.row(y - area.y) + (inside.x - area.x), inside.w, RowOf(surface, inside.x, y));
    }
}

}  // namespace vask
