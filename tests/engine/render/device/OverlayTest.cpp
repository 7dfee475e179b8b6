#include "engine/render/device/Overlay.h"

#include <gtest/gtest.h>

#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

TEST(OverlayTest, BlendsClearSolidAndMixedGroupsInsideTheClipOnly) {
    // The first is off the surface and the last outside the clip; between lie three whole groups and two left over.
    constexpr uint8_t kAlphas[] = {255, 0, 0, 0, 0, 255, 255, 255, 255, 0, 51, 255, 200, 255, 90, 255};
    Bitmap picture(16, 2);
    for (int x = 0; x < picture.width; ++x) picture.at(x, 1) = {.b = 255, .g = 50, .r = 0, .a = kAlphas[x]};

    for (const uint8_t opacity : {255, 100}) {
        const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 15, 1, 32, SDL_PIXELFORMAT_RGB888));
        SDL_FillRect(surface.get(), nullptr, 0xFF6400);

        Overlay(*surface, {-1, -1, 16, 2}, {-5, -5, 19, 9}, {picture.pixels.data(), picture.width}, opacity);

        for (int x = 0; x < surface->w; ++x) {
            const Pixel pixel = static_cast<const Pixel*>(surface->pixels)[x];
            const double share = x < 14 ? kAlphas[x + 1] / 255.0 * opacity / 255 : 0;
            EXPECT_NEAR(pixel.b, 255 * share, 1) << x;
            EXPECT_NEAR(pixel.g, 100 - 50 * share, 1) << x;
            EXPECT_NEAR(pixel.r, 255 - 255 * share, 1) << x;
        }
    }
}

}  // namespace
}  // namespace vask
