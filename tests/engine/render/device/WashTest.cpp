#include "engine/render/device/Wash.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <span>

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

uint8_t DividedBy255(int value) {
    return static_cast<uint8_t>((value + 1 + (value >> 8)) >> 8);
}

/// One pixel washed on its own, as the groups must come out.
Pixel Washed(Pixel under, Pixel color) {
    const int kept = 255 - color.a;
    const auto washed = [&](uint8_t below, uint8_t added) {
        return static_cast<uint8_t>(DividedBy255(below * kept) + DividedBy255(added * color.a));
    };
    return {washed(under.b, color.b), washed(under.g, color.g), washed(under.r, color.r), washed(under.a, 0)};
}

TEST(WashTest, EveryRowWidthComesOutAsEachPixelWashedOnItsOwn) {
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> words;
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 48, 3, 32, SDL_PIXELFORMAT_RGB888));
    const int stride = surface->pitch / static_cast<int>(sizeof(Pixel));
    const std::span<uint32_t> pixels(static_cast<uint32_t*>(surface->pixels), static_cast<size_t>(stride) * surface->h);

    // Widths below half a group, below a whole one, and every remainder of one and of two groups, from no group's
    // start.
    for (int width = 1; width <= 40; ++width) {
        for (const uint8_t alpha : {51, 200, 255, 0}) {
            const Pixel color{.b = 255, .g = 0, .r = 130, .a = alpha};
            for (uint32_t& pixel : pixels) pixel = words(random);
            std::vector<uint32_t> expected(pixels.begin(), pixels.end());
            for (int y = 1; y < 3; ++y) {
                for (int x = 3; x < 3 + width; ++x) {
                    expected[y * stride + x] =
                        std::bit_cast<uint32_t>(Washed(std::bit_cast<Pixel>(pixels[y * stride + x]), color));
                }
            }

            Wash(*surface, {3, 1, width, 5}, color);

            for (size_t index = 0; index < pixels.size(); ++index) {
                ASSERT_EQ(pixels[index], expected[index]) << "width " << width << ", alpha " << int{alpha} << ", x "
                                                          << index % stride << ", y " << index / stride;
            }
        }
    }
}

}  // namespace
}  // namespace vask
