/*
 * Turns shapes, sprites and textures placed in logical pixels into blits and fills of whole
 * display pixels. Reset sets the viewport and scale that the snapping helpers use, so it has to
 * come before drawing. Each area is snapped either by its edges or by its size, then handed to the
 * blitter. The clip stack starts with the viewport, and its top is passed to the blitter at each
 * change. Round shapes are cut or stretched from white discs, which are painted when first needed
 * and tinted as they are drawn.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/render/Viewport.h"
#include "engine/render/device/Blitter.h"

namespace vask {
namespace {

// A disc of this radius is 512 pixels across and takes 1 MiB, a fifth of what PictureBudget
// allows.
constexpr int kLargestDiscRadius = 256;

/// Rounds to a pixel, so that a place a hair from the middle of two always falls the same way. Places far off the
/// display, and those that are no number, are brought within reach of an `int`.
int Snap(float value) {
    constexpr float kFar = 1 << 24;
    return static_cast<int>(std::floor(value > -kFar ? std::min(value + 0.503f, kFar) : -kFar));
}

PixelRect Whole(const Rect& rect) {
    return {Snap(rect.x), Snap(rect.y), Snap(rect.w), Snap(rect.h)};
}

/// The four lines that cut a length into two margins and a middle. Margins that do not fit shrink alike.
std::array<int, 4> Cuts(int start, int length, float before, float after) {
    const float shrink = before + after > length && length > 0 ? length / (before + after) : 1;
    const int second = start + Snap(before * shrink);
    // Rounding can make shrunken margins cross: in a length of 5, two margins of 4 become 2.5 and
    // snap to 3 each. The third cut would then be 2, so it is raised to 3 and the middle is empty
    // rather than negative.
    return {start, second, std::max(second, start + length - Snap(after * shrink)), start + length};
}

PixelRect Cell(const std::array<int, 4>& columns, const std::array<int, 4>& rows, int column, int row) {
    return {columns[column], rows[row], columns[column + 1] - columns[column], rows[row + 1] - rows[row]};
}

Bitmap PaintDisc(int radius) {
    Bitmap disc(2 * radius, 2 * radius);
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            // Measured from the pixel's centre to the disc's. Alpha passes from 1 to 0 across the
            // one pixel around the rim, and is a half where the centre lies exactly on it.
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            disc.at(x, y) = Pixel::From({1, 1, 1, radius + 0.5f - distance});
        }
    }
    return disc;
}

}  // namespace

void Canvas::Reset(const PixelRect& viewport) {
    viewport_ = viewport;
    pixelScale_ = ScaleOfViewport(viewport);
    clips_.assign(1, viewport);
    blitter_.SetClip(viewport);
}

void Canvas::DrawSprite(const Sprite& sprite, Vec2 position, const DrawOptions& options) {
    if (!sprite) return;
    const Vec2 size = sprite.size();
    Vec2 pivot = sprite.pivot();
    // The picture is mirrored within its rectangle, so the pivot changes sides too: 3 in a width
    // of 10 becomes 7.
    if (options.flipX) pivot.x = size.x - pivot.x;
    if (options.flipY) pivot.y = size.y - pivot.y;

    DrawOptions aboutPivot = options;
    // Replaces the caller's origin, so that the sprite turns about its pivot.
    aboutPivot.origin = {pivot.x / size.x, pivot.y / size.y};
    DrawSprite(sprite, Rect{position.x - pivot.x, position.y - pivot.y, size.x, size.y}, aboutPivot);
}

void Canvas::DrawSprite(const Sprite& sprite, const Rect& area, const DrawOptions& options) {
    // Only an unturned sprite is skipped here, since the corners of a turned one can reach into
    // the clip from an area outside it.
    if (!sprite || (options.rotation == 0 && !IsVisible(area))) return;
    const Texture& texture = sprite.texture();
    const PixelRect whole = SnapKeepingSize(area);
    const PixelRect crop = sprite.crop();
    const Vec2 size = sprite.size();
    if (crop == Whole(sprite.source())) return blitter_.Blit(texture, crop, whole, options);

    // The texture is the part of the frame that shows: it goes where that part would be, mirrored with the frame,
    // and turns about the same point.
    const float across = static_cast<float>(whole.w) / size.x;
    const float down = static_cast<float>(whole.h) / size.y;
    const float left = static_cast<float>(options.flipX ? size.x - crop.x - crop.w : crop.x);
    const float top = static_cast<float>(options.flipY ? size.y - crop.y - crop.h : crop.y);
    // Both edges are snapped and the size is their difference, so rounding does not build up. A
    // crop 5 wide at 2, in a frame of 10 drawn 20 wide, covers 4 to 14, or 6 to 16 when flipped.
    const int partLeft = Snap(left * across);
    const int partTop = Snap(top * down);
    const PixelRect part{whole.x + partLeft, whole.y + partTop, Snap((left + crop.w) * across) - partLeft,
                         Snap((top + crop.h) * down) - partTop};
    // A thin part can round away to nothing, and its size divides below.
    if (part.isEmpty()) return;
    DrawOptions aboutTheSamePoint = options;
    // The same point as a share of the part: the middle of a whole 20 wide is 10, which in a part
    // 10 wide that starts at 4 is 0.6.
    aboutTheSamePoint.origin = {(options.origin.x * whole.w - (part.x - whole.x)) / part.w,
                                (options.origin.y * whole.h - (part.y - whole.y)) / part.h};
    blitter_.Blit(texture, {0, 0, crop.w, crop.h}, part, aboutTheSamePoint);
}

void Canvas::DrawNineSlice(const Sprite& sprite, const Rect& area, Color color, float borderScale) {
    if (!sprite || !IsVisible(area)) return;
    const SliceBorder border = sprite.border();
    const PixelRect from = Whole(sprite.source());
    const PixelRect to = SnapEdges(area);
    // The source is cut in the texture's pixels and the target in display pixels, so only the
    // target's borders are scaled.
    const float scale = borderScale * pixelScale_;
    const auto fromColumns = Cuts(from.x, from.w, border.left, border.right);
    const auto fromRows = Cuts(from.y, from.h, border.top, border.bottom);
    const auto toColumns = Cuts(to.x, to.w, border.left * scale, border.right * scale);
    const auto toRows = Cuts(to.y, to.h, border.top * scale, border.bottom * scale);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            PixelRect source = Cell(fromColumns, fromRows, column, row);
            // Where the borders meet, as across a pill, the line at which they do is the middle.
            if (column == 1) source.w = std::max(source.w, 1);
            if (row == 1) source.h = std::max(source.h, 1);
            blitter_.Blit(sprite.texture(), source, Cell(toColumns, toRows, column, row), {.color = color});
        }
    }
}

void Canvas::DrawTexture(const Texture& texture, const Rect& area, const DrawOptions& options) {
    DrawTexture(texture, {0, 0, texture.size().x, texture.size().y}, area, options);
}

void Canvas::DrawTexture(const Texture& texture, const Rect& source, const Rect& area, const DrawOptions& options) {
    // A picture at its exact size must not be stretched by a pixel through rounding. At scale 1,
    // an area at 0.495 that is 10.005 wide has edges that snap to 0 and 11, while its width alone
    // snaps to 10.
    const bool isPixelForPixel =
        std::abs(area.w * pixelScale_ - source.w) < 0.01f && std::abs(area.h * pixelScale_ - source.h) < 0.01f;
    blitter_.Blit(texture, Whole(source), isPixelForPixel ? SnapKeepingSize(area) : SnapEdges(area), options);
}

void Canvas::FillRect(const Rect& area, Color color) {
    blitter_.Fill(SnapEdges(area), Pixel::From(color));
}

void Canvas::FillRoundedRect(const Rect& area, float radius, Color color) {
    const PixelRect box = SnapKeepingSize(area);
    // Capped at half of either side, so that opposite corners never overlap and no strip below has
    // a negative size.
    const int r = std::max(0, std::min({Snap(radius * pixelScale_), box.w / 2, box.h / 2, kLargestDiscRadius}));
    const Pixel fill = Pixel::From(color);
    // The band between the corners, followed by a top and a bottom strip with a quarter of the
    // disc at each end. No two pieces overlap, so a translucent colour is blended once everywhere.
    blitter_.Fill({box.x, box.y + r, box.w, box.h - 2 * r}, fill);
    if (r == 0) return;

    const Texture& disc = Disc(r);
    for (const int isBottom : {0, 1}) {
        const int y = box.y + isBottom * (box.h - r);
        blitter_.Blit(disc, {0, isBottom * r, r, r}, {box.x, y, r, r}, {.color = color});
        blitter_.Fill({box.x + r, y, box.w - 2 * r, r}, fill);
        blitter_.Blit(disc, {r, isBottom * r, r, r}, {box.x + box.w - r, y, r, r}, {.color = color});
    }
}

void Canvas::FillEllipse(const Rect& area, Color color) {
    const PixelRect box = SnapKeepingSize(area);
    if (box.isEmpty()) return;
    // A few sizes of disc serve every ellipse.
    const unsigned radius = std::min(std::max(box.w, box.h) / 2, kLargestDiscRadius);
    // Rounded up to a power of two: a box of 200 by 60 has radius 100 and uses the disc of 128.
    // The cap is itself such a power, so it is not exceeded, and a box one pixel across gives 0,
    // which becomes 1.
    const Texture& disc = Disc(static_cast<int>(std::bit_ceil(radius)));
    blitter_.Blit(disc, {0, 0, disc.width(), disc.height()}, box, {.color = color});
}

void Canvas::PushClip(const Rect& area) {
    // Cut by the clip below it, so a nested clip can only narrow what is drawn. An empty result is
    // pushed as well, to keep each PopClip paired.
    clips_.push_back(SnapEdges(area).Intersection(clips_.back()));
    blitter_.SetClip(clips_.back());
}

void Canvas::PopClip() {
    // The lowest entry is the viewport from Reset, which has to stay because IsVisible and
    // PushClip read the top.
    if (clips_.size() < 2) Panic("PopClip without PushClip");
    clips_.pop_back();
    blitter_.SetClip(clips_.back());
}

void Canvas::SetRehearsing(bool isRehearsing) {
    isRehearsing_ = isRehearsing;
    blitter_.SetRehearsing(isRehearsing);
}

bool Canvas::IsVisible(const Rect& area) const {
    return !SnapEdges(area).Intersection(clips_.back()).isEmpty();
}

/// For what must meet its neighbours.
PixelRect Canvas::SnapEdges(const Rect& area) const {
    // The far edge is snapped by itself and the size follows from it. At scale 1.5, areas from 0
    // to 5 and from 5 to 10 meet at pixel 8 and are 8 and 7 wide; snapped by size, both would be 8
    // and overlap.
    PixelRect snapped = SnapKeepingSize(area);
    snapped.w = viewport_.x + Snap((area.x + area.w) * pixelScale_) - snapped.x;
    snapped.h = viewport_.y + Snap((area.y + area.h) * pixelScale_) - snapped.y;
    return snapped;
}

/// For what moves, and must not change its size as it does.
PixelRect Canvas::SnapKeepingSize(const Rect& area) const {
    return {viewport_.x + Snap(area.x * pixelScale_), viewport_.y + Snap(area.y * pixelScale_),
            Snap(area.w * pixelScale_), Snap(area.h * pixelScale_)};
}

const Texture& Canvas::Disc(int radius) {
    KeptPicture& disc = discs_[radius];
    // Painted again if the budget has taken it since its last use.
    if (!disc) disc.Keep(Texture(PaintDisc(radius)));
    return disc.Use();
}

}  // namespace vask
