#include "engine/render/device/Overlay.h"

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <span>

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

uint8_t DividedBy255(int value) {
    return static_cast<uint8_t>((value + 1 + (value >> 8)) >> 8);
}

/// One pixel blended on its own, as the groups must come out.
Pixel Blended(Pixel under, Pixel over, int opacity) {
    const int share = opacity < 255 ? DividedBy255(over.a * opacity) : over.a;
    const auto mixed = [&](uint8_t below, uint8_t above) {
        return DividedBy255(above * share + below * (255 - share));
    };
    return {mixed(under.b, over.b), mixed(under.g, over.g), mixed(under.r, over.r), mixed(under.a, over.a)};
}

/// Alphas in runs of clear, solid and partial pixels of every length, so that groups of each kind, and groups that
/// mix them, fall at every place in a row. The colours of clear pixels are as random as the others'.
Bitmap Speckled(int width, int height, std::mt19937& random) {
    Bitmap picture(width, height);
    std::uniform_int_distribution<int> runs(1, 12);
    std::uniform_int_distribution<int> kinds(0, 2);
    std::uniform_int_distribution<int> partial(1, 254);
    std::uniform_int_distribution<uint32_t> words;
    int left = 0;
    int kind = 0;
    for (Pixel& pixel : picture.pixels) {
        if (left-- == 0) {
            left = runs(random);
            kind = kinds(random);
        }
        pixel = std::bit_cast<Pixel>(words(random));
        pixel.a = static_cast<uint8_t>(kind == 0 ? 0 : kind == 1 ? 255 : partial(random));
    }
    return picture;
}

/// Fills a surface with random bytes, its unused alpha included.
void Scribble(SDL_Surface& surface, std::mt19937& random) {
    std::uniform_int_distribution<uint32_t> words;
    auto* const pixels = static_cast<uint32_t*>(surface.pixels);
    for (int index = 0; index < surface.pitch / 4 * surface.h; ++index) pixels[index] = words(random);
}

TEST(OverlayTest, EveryRowWidthComesOutAsEachPixelBlendedOnItsOwn) {
    std::mt19937 random(7);
    const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, 48, 3, 32, SDL_PIXELFORMAT_RGB888));
    const int stride = surface->pitch / static_cast<int>(sizeof(Pixel));
    const std::span<Pixel> pixels(static_cast<Pixel*>(surface->pixels), static_cast<size_t>(stride) * surface->h);

    // Widths below half a group, below a whole one, and every remainder of one and of two groups. The picture begins
    // off the surface, so that its first column is cut away and its rows are read from no whole group's start.
    for (int width = 1; width <= 40; ++width) {
        for (const int opacity : {255, 140, 0}) {
            const Bitmap picture = Speckled(width + 1, 2, random);
            Scribble(*surface, random);
            std::vector<Pixel> expected(pixels.begin(), pixels.end());
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < width; ++x) {
                    Pixel& under = expected[(y + 1) * stride + x];
                    under = Blended(under, picture.at(x + 1, y), opacity);
                }
            }

            Overlay(*surface, {-1, 1, width + 1, 2}, {-9, -9, 99, 99}, {picture.pixels.data(), picture.width},
                    static_cast<uint8_t>(opacity));

            for (size_t index = 0; index < pixels.size(); ++index) {
                ASSERT_EQ(pixels[index], expected[index]) << "width " << width << ", opacity " << opacity << ", x "
                                                          << index % stride << ", y " << index / stride;
            }
        }
    }
}

}  // namespace
}  // namespace vask
