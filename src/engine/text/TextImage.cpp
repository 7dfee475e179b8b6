#include "engine/text/TextImage.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/text/Fonts.h"

namespace vask {
namespace {

constexpr int kFull = 255;
/// Clear pixels around the text, so that its edges stay smooth when it is scaled or turned.
constexpr int kMargin = 1;

/// One mask, placed and coloured.
struct Stroke {
    const GlyphMask* mask;
    int left;
    int top;
    Pixel color;
};

std::vector<Stroke> ListStrokes(const TextLayout& layout, const TextStyle& style, Color color, float density) {
    const float outline = style.outline * density * layout.fontSize / style.size;
    std::vector<Stroke> outlines, fills;
    for (const auto& [letter, pen] : layout.glyphs) {
        const auto add = [&, at = pen](std::vector<Stroke>& strokes, const GlyphMask& mask, Color paint) {
            if (mask.coverage.empty()) return;
            strokes.push_back({&mask, static_cast<int>(std::lround(at.x * density)) + mask.left,
                               static_cast<int>(std::lround(at.y * density)) + mask.top, Pixel::From(paint)});
        };
        const Fonts::GlyphImage& image = Fonts::Get().ImageOf(letter.code, layout.fontSize * density, outline);
        add(outlines, image.outline, style.outlineColor);
        add(fills, image.fill, letter.color.value_or(color));
    }
    outlines.insert(outlines.end(), fills.begin(), fills.end());
    return outlines;
}

TextImage MakeClearImage(const std::vector<Stroke>& strokes) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (const Stroke& stroke : strokes) {
        left = std::min(left, stroke.left - kMargin);
        top = std::min(top, stroke.top - kMargin);
        right = std::max(right, stroke.left + stroke.mask->width + kMargin);
        bottom = std::max(bottom, stroke.top + stroke.mask->height + kMargin);
    }
    // Filtering mixes clear pixels into the edge, so they take its colour.
    Pixel clear = strokes.front().color;
    clear.a = 0;
    return {left, top, Bitmap(right - left, bottom - top, clear)};
}

/// For each total opacity, what to multiply by in place of dividing by it: a sum of opacities times a channel is at
/// most 255 times the total, and for those the product shifted down is the quotient exactly.
constexpr std::array<uint64_t, kFull + 1> kPerTotal = [] {
    std::array<uint64_t, kFull + 1> perTotal{};
    for (uint64_t total = 1; total <= kFull; ++total) perTotal[total] = ((uint64_t{1} << 32) + total - 1) / total;
    return perTotal;
}();

Pixel Over(Pixel top, Pixel bottom) {
    if (top.a == kFull || bottom.a == 0) return top;
    const int showing = bottom.a * (kFull - top.a) / kFull;
    if (showing == 0) return top;
    const int total = top.a + showing;
    const uint64_t perTotal = kPerTotal[total];
    const auto mix = [&](int above, int below) {
        return static_cast<uint8_t>((static_cast<uint64_t>(above * top.a + below * showing) * perTotal) >> 32);
    };
    return {mix(top.b, bottom.b), mix(top.g, bottom.g), mix(top.r, bottom.r), static_cast<uint8_t>(total)};
}

void Paint(TextImage& image, const Stroke& stroke) {
    const uint8_t* coverage = stroke.mask->coverage.data();
    const bool isOpaque = stroke.color.a == kFull;
    Pixel paint = stroke.color;
    for (int y = 0; y < stroke.mask->height; ++y) {
        Pixel* row = &image.bitmap.at(stroke.left - image.left, stroke.top - image.top + y);
        for (int x = 0; x < stroke.mask->width; ++x, ++coverage) {
            paint.a = isOpaque ? *coverage : static_cast<uint8_t>(*coverage * stroke.color.a / kFull);
            if (paint.a > 0) row[x] = Over(paint, row[x]);
        }
    }
}

}  // namespace

TextImage PaintText(const TextLayout& layout, const TextStyle& style, Color color, float density) {
    Fonts::Get().TrimCache();
    const std::vector<Stroke> strokes = ListStrokes(layout, style, color, density);
    if (strokes.empty()) return {};
    TextImage image = MakeClearImage(strokes);
    for (const Stroke& stroke : strokes) Paint(image, stroke);
    return image;
}

}  // namespace vask
