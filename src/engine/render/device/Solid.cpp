#include "engine/render/device/Solid.h"

#include <algorithm>

#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

Pixel* RowOf(SDL_Surface& surface, int x, int y) {
    return static_cast<Pixel*>(surface.pixels) + y * (surface.pitch / sizeof(Pixel)) + x;
}

}  // namespace

void FillSolid(SDL_Surface& surface, const PixelRect& area, Pixel color) {
    const PixelRect inside = area.Intersection({0, 0, surface.w, surface.h});
    for (int y = inside.y; y < inside.y + inside.h; ++y) std::fill_n(RowOf(surface, inside.x, y), inside.w, color);
}

void CopySolid(SDL_Surface& surface, const PixelRect& area, const PixelRect& clip, PixelView picture) {
    const PixelRect inside = area.Intersection(clip).Intersection({0, 0, surface.w, surface.h});
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        std::copy_n(picture.row(y - area.y) + (inside.x - area.x), inside.w, RowOf(surface, inside.x, y));
    }
}

}  // namespace vask
