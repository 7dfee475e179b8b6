/*
 * Compares the growing of glyph masks with a slow and plain reference, byte for byte. The masks
 * are generated from fixed seeds, in sizes and with radii chosen to reach narrow, flat and tiny
 * shapes.
 */
#include "engine/text/GlyphMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace vask {
namespace {

/// Growing done the plain way: each covered pixel stamps the whole round brush about itself.
GlyphMask GrownByStamping(const GlyphMask& mask, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    // The origin moves back by the reach, so the glyph keeps its place. With a radius of 1.7 the
    // reach is 2, and a mask 37 wide becomes 41.
    GlyphMask grown{mask.left - reach, mask.top - reach, mask.width + 2 * reach, mask.height + 2 * reach};
    grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            // An empty pixel must not stamp, or the positive lift near the brush's centre would
            // paint where there is no glyph.
            if (mask.At(x, y) == 0) continue;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int lift = static_cast<int>((radius - std::hypot(dx, dy)) * 255);
                    uint8_t& pixel = grown.coverage[(y + reach + dy) * grown.width + x + reach + dx];
                    // The pixel's present value is the lower bound, so the strongest stamp wins
                    // whatever the order. With a radius of 1.7, a neighbour at distance 1 is
                    // lifted by 178, and one beyond the radius is lowered.
                    pixel = static_cast<uint8_t>(std::clamp<int>(mask.At(x, y) + lift, pixel, 255));
                }
            }
        }
    }
    return grown;
}

/// A disc with a soft rim, wider than a vector of pixels, sprinkled with specks.
GlyphMask Blob(int width, int height, unsigned seed) {
    GlyphMask mask{3, -7, width, height};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> speck(0, 255);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float outside = std::hypot(x - width / 2.0f, y - height / 2.0f) - std::min(width, height) / 3.0f;
            // Coverage climbs from 0 at the rim to 255 about two pixels further in.
            const int disc = std::clamp(static_cast<int>(-outside * 128), 0, 255);
            mask.coverage.push_back(static_cast<uint8_t>(disc > 0 || random() % 7 != 0 ? disc : speck(random)));
        }
    }
    return mask;
}

TEST(GlyphMaskTest, GrowsAsEveryPixelStampingTheBrushWould) {
    const GlyphMask masks[] = {Blob(37, 29, 1), Blob(5, 40, 2), Blob(64, 3, 3), {0, 0, 1, 1, {200}}};
    for (const GlyphMask& mask : masks) {
        for (const float radius : {0.4f, 1.0f, 1.7f, 3.0f, 4.6f}) {
            const GlyphMask grown = mask.Grown(radius);
            const GlyphMask expected = GrownByStamping(mask, radius);
            EXPECT_EQ(grown.left, expected.left);
            EXPECT_EQ(grown.top, expected.top);
            ASSERT_EQ(grown.width, expected.width);
            ASSERT_EQ(grown.height, expected.height);
            EXPECT_EQ(grown.coverage, expected.coverage) << mask.width << "x" << mask.height << " by " << radius;
        }
    }
    // A radius of zero gives no mask at all, where the reference would return a copy, so it is
    // checked apart.
    EXPECT_TRUE(masks[0].Grown(0).coverage.empty());
}

}  // namespace
}  // namespace vask
