/*
 * Turns a style into whole display pixels and uses the result as the key to a store of small
 * bitmaps. `Paint` builds the key, `StampFor` finds the stamp or rasterises it through `PixelAt`,
 * and `Stretch` spreads it over the area. The tint is not part of the key but applied while
 * drawing, so a fade by tint reuses one stamp. The highlight is not in the stamp either and is
 * painted last, on top.
 */
#include "engine/ui/FramePainter.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Canvas.h"

namespace vask {
namespace {

using Band = FramePainter::Band;
using Look = FramePainter::Look;

/// A tween of a frame's colour or scale makes a new look every frame, so the store is emptied now and then.
constexpr size_t kMostStamps = 512;
constexpr float kShadeBrightness = 0.72f;

int Whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}
uint32_t Pack(Color color) {
    return std::bit_cast<uint32_t>(Pixel::From(color));
}
Color ToColor(Pixel pixel) {
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f, pixel.a / 255.f};
}
Color Unpack(uint32_t color) {
    return ToColor(std::bit_cast<Pixel>(color));
}

/// How far a point lies inside the frame's edge; negative outside.
float DepthAt(const Look& look, float x, float y) {
    const float halfWidth = look.width / 2.f;
    const float halfHeight = look.height / 2.f;
    // Both are measured from a core rectangle that lies `radius` inside the edge, and are negative
    // within it. Outside the core the distance to it is taken off the radius, which rounds the
    // corners; inside, the last term adds the depth within the core. At 21 by 21 with radius 5,
    // the point (0.5, 10.5) has dx 4.5 and dy -5.5, so its depth is 0.5.
    const float dx = std::abs(x - halfWidth) - (halfWidth - look.radius);
    const float dy = std::abs(y - halfHeight) - (halfHeight - look.radius);
    return look.radius - std::hypot(std::max(dx, 0.f), std::max(dy, 0.f)) - std::min(std::max(dx, dy), 0.f);
}

/// Blends the rings of the frame by how much of the pixel each of them covers.
Pixel PixelAt(const Look& look, float x, float y) {
    const float depth = DepthAt(look, x, y);
    // The share of a pixel that lies deeper than `edge`, as a ramp one pixel wide: a pixel centred
    // on the edge gets 0.5, one centred half a pixel further in gets 1.
    const auto beyond = [](float distance, int edge) { return std::clamp(distance - edge + 0.5f, 0.f, 1.f); };
    const int borderStart = look.outline + look.borderInset;
    const float inner = beyond(depth, look.outline);
    const float border = beyond(depth, borderStart) - beyond(depth, borderStart + look.border);
    // In the lower half the interior is tested again `shade` pixels further down; what is inside
    // here but outside there is the lip. With a shade of 4, the last four rows above a straight
    // outline are darkened.
    const float lit = y < look.height / 2.f ? inner : beyond(DepthAt(look, x, y + look.shade), look.outline);
    // The upper limit keeps the lip off the border line, so the shares never add up to more than
    // the pixel's coverage.
    const float shaded = std::clamp(inner - lit, 0.f, inner - border);

    Color sum{0, 0, 0, 0};
    const auto add = [&](Color color, float share, float brightness = 1) {
        // Colours are summed weighted by their alpha and divided by the total at the end, so that
        // a clear ring does not bleed its colour into its neighbour. Brightness darkens without
        // touching the alpha.
        const float light = color.a * share * brightness;
        sum = {sum.r + color.r * light, sum.g + color.g * light, sum.b + color.b * light, sum.a + color.a * share};
    };
    add(Unpack(look.outlineColor), beyond(depth, 0) - inner);
    add(Unpack(look.borderColor), border);
    add(Unpack(look.color), shaded, kShadeBrightness);
    add(Unpack(look.color), inner - border - shaded);
    return sum.a > 0 ? Pixel::From({sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a}) : Pixel{};
}

template <class PixelOf>
std::vector<Band> BandsOf(int length, PixelOf pixelOf) {
    std::vector<Band> bands;
    for (int at = 0; at < length; ++at) {
        // A new band starts empty and is grown by the next line, so `end` is one past its last
        // pixel.
        if (bands.empty() || bands.back().color != pixelOf(at)) bands.push_back({at, at, pixelOf(at)});
        ++bands.back().end;
    }
    return bands;
}

/// The gleam along the top: a pale pill that keeps clear of the corners.
void PaintHighlight(Canvas& canvas, const FrameStyle& style, const Rect& area, float scale, Color tint) {
    const float height = std::clamp(area.h * 0.16f, 2 * scale, 8 * scale);
    const float top = style.outline * scale + height / 2;
    const float side = top + std::min(style.radius * scale, area.h / 2) * 0.45f;
    // Too narrow a frame gets no gleam: the pill must be at least as long as it is high.
    if (area.w < 2 * side + height) return;
    tint.a *= style.highlight;
    canvas.FillRoundedRect({area.x + side, area.y + top, area.w - 2 * side, height}, height / 2, tint);
}

}  // namespace

void FramePainter::Paint(Canvas& canvas, const FrameStyle& style, const Rect& area, float scale, Color tint) {
    if (tint.a <= 0 || !canvas.IsVisible(area)) return;
    const float density = canvas.pixelScale();
    const PixelRect pixels{Whole(area.x * density), Whole(area.y * density), Whole(area.w * density),
                           Whole(area.h * density)};
    if (pixels.isEmpty()) return;

    // A length above zero never rounds away: 0.3 of a pixel still draws as 1.
    const auto length = [&](float logical) { return logical > 0 ? std::max(1, Whole(logical * scale * density)) : 0; };
    Look look{.radius = std::min({length(style.radius), pixels.w / 2, pixels.h / 2}),
              .outline = length(style.outline),
              .borderInset = length(style.borderInset),
              .border = length(style.border),
              .shade = length(style.shade),
              .color = Pack(style.color),
              .outlineColor = Pack(style.outlineColor),
              .borderColor = Pack(style.borderColor)};
    // The stamp holds both corners and one middle pixel to stretch. With a corner of 8 it is 17
    // wide, and every wider area shares it. The shade is counted on both sides in the height
    // because the stamp is cut at its middle.
    const int corner = std::max(look.radius, look.outline + look.borderInset + look.border);
    look.width = std::min(pixels.w, 2 * corner + 1);
    look.height = std::min(pixels.h, 2 * (corner + look.shade) + 1);

    Stretch(canvas, StampFor(look), pixels, tint);
    if (style.highlight > 0) PaintHighlight(canvas, style, area, scale, tint);
}

const FramePainter::Stamp& FramePainter::StampFor(const Look& look) {
    if (const auto found = stamps_.find(look); found != stamps_.end()) return found->second;
    // Clearing has to come before the insertion, whose reference is returned. That reference lasts
    // only until a later call clears the store, so it is for immediate use.
    if (stamps_.size() >= kMostStamps) stamps_.clear();

    Bitmap bitmap(look.width, look.height);
    for (int y = 0; y < look.height; ++y) {
        // Left and right mirror each other, so half the pixels are computed. Top and bottom do
        // not, because of the shade.
        for (int left = 0, right = look.width - 1; left <= right; ++left, --right) {
            bitmap.at(left, y) = bitmap.at(right, y) = PixelAt(look, left + 0.5f, y + 0.5f);
        }
    }
    Stamp& stamp = stamps_[look];
    stamp.across = BandsOf(look.width, [&](int x) { return bitmap.at(x, look.height / 2); });
    stamp.down = BandsOf(look.height, [&](int y) { return bitmap.at(look.width / 2, y); });
    // Comes last, since the bands above are read from the bitmap that is moved away here.
    stamp.texture = Texture(std::move(bitmap));
    return stamp;
}

/// Cuts the stamp in four, moves the quarters to the corners of `area` and fills the cross between them.
void FramePainter::Stretch(Canvas& canvas, const Stamp& stamp, const PixelRect& area, Color tint) {
    const int width = stamp.texture.width();
    const int height = stamp.texture.height();
    const int cutX = width / 2;
    const int cutY = height / 2;
    // Neither gap is negative, as `Paint` limits the stamp to the size of the area.
    const int gapX = area.w - width;
    const int gapY = area.h - height;

    const auto toRect = [](int x, int y, int w, int h, float unit) {
        return Rect{x * unit, y * unit, w * unit, h * unit};
    };
    const auto onScreen = [&](int x, int y, int w, int h) {
        return toRect(area.x + x, area.y + y, w, h, 1 / canvas.pixelScale());
    };
    const auto copy = [&](int x, int y, int w, int h, int shiftX, int shiftY) {
        if (w > 0 && h > 0)
            canvas.DrawTexture(stamp.texture, toRect(x, y, w, h, 1), onScreen(x + shiftX, y + shiftY, w, h), {tint});
    };
    const auto fill = [&](int x, int y, int w, int h, Pixel color) {
        if (w > 0 && h > 0 && color.a > 0) canvas.FillRect(onScreen(x, y, w, h), ToColor(color) * tint);
    };

    copy(0, 0, cutX, cutY, 0, 0);
    copy(cutX, 0, width - cutX, cutY, gapX, 0);
    copy(0, cutY, cutX, height - cutY, 0, gapY);
    copy(cutX, cutY, width - cutX, height - cutY, gapX, gapY);

    for (const Band& band : stamp.across) {
        // Only what lies past the cut is shifted, so the band across the middle absorbs the gap:
        // with a cut at 8 and a gap of 83, a band from 3 to 14 becomes 3 to 97.
        const int start = band.start + (band.start > cutX ? gapX : 0);
        const int end = band.end + (band.end > cutX ? gapX : 0);
        fill(start, cutY, end - start, gapY, band.color);
    }
    for (const Band& band : stamp.down) {
        // The rows between the quarters are already filled, so a band over the cut is drawn in two
        // pieces around them; overlapping would blend translucent colours twice. A band on one
        // side only gives the other piece no height, and `fill` drops it.
        const int lower = std::max(band.start, cutY);
        fill(cutX, band.start, gapX, std::min(band.end, cutY) - band.start, band.color);
        fill(cutX, lower + gapY, gapX, band.end - lower, band.color);
    }
}

}  // namespace vask
