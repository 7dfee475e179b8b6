#include "engine/render/device/Wash.h"

#include <gtest/gtest.h>

#include "engine/render/device/SdlHandles.h"

namespace vask {
namespace {

TEST(WashTest, BlendsEachChannelOfTheAreaAndNothingBesideIt) {
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 9, 1, 32, SDL_PIXELFORMAT_RGB888));
    ASSERT_TRUE(CanWash(*surface));
    SDL_FillRect(surface.get(), nullptr, 0xFF6400);

    // Seven wide, which is no whole number of the groups that are blended at once, and too tall for the surface.
    Wash(*surface, {1, -1, 7, 3}, {.b = 255, .g = 50, .r = 0, .a = 51});

    const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
    for (int x = 0; x < 9; ++x) EXPECT_EQ(pixels[x], x == 0 || x == 8 ? 0xFF6400u : 0xCC5A33u) << x;
}

}  // namespace
}  // namespace vask
