/*
 * Paints a finished design into one strip of frames. Paint calls PaintFrame for each frame, which
 * has DocumentOf wrap the layers in an SVG document at double size, rasterises it, adds the rim
 * and halves the result. ToPixels is the one place that maps the canvas to pixels, so the drawing
 * and the pivot, which is worked out with it too, stay aligned.
 */
#include "cook/sprite/SpriteDesign.h"

#include "cook/drawing/SvgCheck.h"
#include "cook/image/Filters.h"
#include "cook/image/Imaging.h"

namespace vask {
namespace {

// Tied to the single call of Halved in PaintFrame. Times the rim's 1.5 pixels it gives 3, a whole
// number, so the cast there drops nothing.
constexpr int kOversampling = 2;
constexpr float kRimPixels = 1.5f;

Result<Bitmap> PaintFrame(const SpriteDesign& design, const SpriteDesign::Frame& frame) {
    // Checked layer by layer before they are joined, so that the error can name the drawing at
    // fault.
    for (const SpriteDesign::Layer& layer : frame) {
        if (const Status valid = CheckSvg(layer.markup); !valid)
            return Fail("{}: {}", layer.file, valid.error().message);
    }
    Result<Bitmap> large = RasteriseSvg(design.DocumentOf(frame));
    if (!large) return large;
    if (design.hasRim) AddRim(*large, static_cast<int>(kRimPixels * kOversampling));
    Bitmap picture = Halved(*large);
    BleedColour(picture);
    return picture;
}

}  // namespace

float SpriteDesign::ToPixels(float coordinate, int axis) const {
    // The drawing gives way to its rim, so that the sprite has exactly the size asked for and no rim is cut off.
    const float margin = hasRim ? kRimPixels : 0;
    const float extent = static_cast<float>(axis == 0 ? width : height);
    return margin + coordinate * (extent - 2 * margin) / canvas[axis];
}

std::string SpriteDesign::DocumentOf(const Frame& frame) const {
    // The mapping is ToPixels written as a matrix. A canvas of 128 at 128 pixels with a rim gets
    // the offset 3 and the scale (253 - 3) / 128 = 1.953125; without a rim these are 0 and 2. The
    // margin is the same on both axes, so with a rim an oblong canvas is scaled slightly
    // differently along each.
    const auto offset = [&](int axis) { return kOversampling * ToPixels(0, axis); };
    const auto scale = [&](int axis) {
        return (kOversampling * ToPixels(canvas[axis], axis) - offset(axis)) / canvas[axis];
    };
    std::string document = fmt::format(
        R"svg(<svg width="{}" height="{}"><g transform="matrix({} 0 0 {} {} {})" stroke="#{:02x}{:02x}{:02x}" )svg"
        R"svg(stroke-width="{}" stroke-linejoin="round" stroke-linecap="round">)svg",
        kOversampling * width, kOversampling * height, scale(0), scale(1), offset(0), offset(1), kInk.r, kInk.g, kInk.b,
        stroke);
    for (const Layer& layer : frame) document += layer.markup;
    return document + "</g></svg>";
}

Result<Bitmap> SpriteDesign::Paint() const {
    const int count = static_cast<int>(frames.size());
    Bitmap strip(width * count, height);
    for (int i = 0; i < count; ++i) {
        const Result<Bitmap> picture = PaintFrame(*this, frames[i]);
        if (!picture) return picture;
        DrawOver(strip, *picture, i * width, 0);
    }
    // Measured over the whole strip: one frame that draws something is enough for the first check,
    // while an opaque sprite must cover every pixel of every frame.
    const AlphaRange alpha = AlphaRangeOf(strip);
    if (alpha.greatest == 0) return Fail("draws nothing");
    if (isOpaque && alpha.least < 255) return Fail("is declared opaque, but does not cover its canvas");
    return strip;
}

}  // namespace vask
