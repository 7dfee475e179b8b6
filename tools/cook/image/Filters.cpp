/*
 * Blends, outlines, shrinks and measures bitmaps in whole numbers. Blending, halving and bleeding
 * all rest on ColourSum, which weights each colour by its alpha so that clear pixels add nothing.
 * DrawOver and AddRim share the same blend.
 */
#include "cook/image/Filters.h"

#include <algorithm>
#include <initializer_list>

namespace vask {
namespace {

/// Pixels up to this alpha (an opacity of 0.6) cast no rim.
constexpr int kTranslucent = 153;

/// A weighted mean of colours.
struct ColourSum {
    int r = 0;
    int g = 0;
    int b = 0;
    int weight = 0;

    void Add(Pixel pixel, int share) {
        r += pixel.r * share;
        g += pixel.g * share;
        b += pixel.b * share;
        weight += share;
    }

    Pixel WithAlpha(int alpha) const {
        // Nothing visible was added, so the result is a clear pixel and there is no division by
        // zero.
        if (weight == 0) return {};
        // Adding half the weight rounds to the nearest value.
        const auto mean = [&](int sum) { return static_cast<uint8_t>((sum + weight / 2) / weight); };
        return {mean(r), mean(g), mean(b), static_cast<uint8_t>(alpha)};
    }
};

Pixel Over(Pixel top, Pixel bottom) {
    if (top.a == 255 || bottom.a == 0) return top;
    ColourSum sum;
    // The weights are alphas times 255. A top alpha of 128 over an opaque pixel gives 32640 +
    // 32385 = 65025, and dividing by 255 brings back 255.
    sum.Add(top, top.a * 255);
    sum.Add(bottom, bottom.a * (255 - top.a));
    return sum.WithAlpha((sum.weight + 127) / 255);
}

uint8_t Solidity(Pixel pixel) {
    // Stretches the alphas above the limit over the full range: 153 gives 0, 204 gives 127 and 255
    // gives 255.
    return static_cast<uint8_t>(std::max(0, pixel.a - kTranslucent) * 255 / (255 - kTranslucent));
}

/// Raises each value of `target` to that of `source` at the offset (dx, dy).
void KeepGreater(std::vector<uint8_t>& target, const std::vector<uint8_t>& source, int width, int dx, int dy) {
    const int height = static_cast<int>(source.size()) / width;
    // The bounds keep both y and y + dy inside the picture: with 10 rows and dy = 2, y runs from 0
    // to 7. The columns work the same way.
    for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
        uint8_t* to = target.data() + static_cast<ptrdiff_t>(y) * width;
        const uint8_t* from = source.data() + static_cast<ptrdiff_t>(y + dy) * width;
        for (int x = std::max(0, -dx); x < std::min(width, width - dx); ++x) to[x] = std::max(to[x], from[x + dx]);
    }
}

Pixel ClearWithColourAround(const Bitmap& bitmap, int x, int y) {
    ColourSum sum;
    for (int row = std::max(0, y - 1); row <= std::min(bitmap.height - 1, y + 1); ++row) {
        for (int column = std::max(0, x - 1); column <= std::min(bitmap.width - 1, x + 1); ++column) {
            sum.Add(bitmap.at(column, row), bitmap.at(column, row).a);
        }
    }
    return sum.WithAlpha(0);
}

}  // namespace

void DrawOver(Bitmap& target, const Bitmap& top, int x, int y) {
    for (int row = std::max(0, -y); row < std::min(top.height, target.height - y); ++row) {
        for (int column = std::max(0, -x); column < std::min(top.width, target.width - x); ++column) {
            Pixel& below = target.at(x + column, y + row);
            below = Over(top.at(column, row), below);
        }
    }
}

void AddRim(Bitmap& bitmap, int radius) {
    // Solidity is taken before any pixel changes, so the rim grows from the picture alone. Each
    // rim pixel then gets the greatest solidity found within the disc around it.
    std::vector<uint8_t> solid(bitmap.pixels.size());
    std::transform(bitmap.pixels.begin(), bitmap.pixels.end(), solid.begin(), Solidity);

    std::vector<uint8_t> rim(solid.size());
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // One more than the square rounds off the single pixels at the disc's four poles.
            if (dx * dx + dy * dy <= radius * radius + 1) KeepGreater(rim, solid, bitmap.width, dx, dy);
        }
    }
    // The ink goes underneath, so opaque pixels stay as they are.
    for (size_t i = 0; i < rim.size(); ++i) bitmap.pixels[i] = Over(bitmap.pixels[i], {kInk.r, kInk.g, kInk.b, rim[i]});
}

Bitmap Halved(const Bitmap& bitmap) {
    // An odd last row or column is dropped.
    Bitmap half(bitmap.width / 2, bitmap.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const Pixel* upper = &bitmap.at(2 * x, 2 * y);
            const Pixel* lower = &bitmap.at(2 * x, 2 * y + 1);
            ColourSum sum;
            for (const Pixel pixel : {upper[0], upper[1], lower[0], lower[1]}) sum.Add(pixel, pixel.a);
            // One opaque red pixel among three clear ones stays pure red, with alpha (255 + 2) / 4
            // = 64.
            half.at(x, y) = sum.WithAlpha((sum.weight + 2) / 4);
        }
    }
    return half;
}

void BleedColour(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Working in place is sound: a filled pixel keeps alpha 0, so it has no weight for its
            // neighbours and colour spreads by one pixel only.
            if (bitmap.at(x, y).a == 0) bitmap.at(x, y) = ClearWithColourAround(bitmap, x, y);
        }
    }
}

AlphaRange AlphaRangeOf(const Bitmap& bitmap) {
    // A picture without pixels keeps the starting values, with least above greatest.
    AlphaRange range;
    for (const Pixel pixel : bitmap.pixels) range = {std::min(range.least, pixel.a), std::max(range.greatest, pixel.a)};
    return range;
}

}  // namespace vask
