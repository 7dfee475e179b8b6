/*
 * Rasterises distance fields and pictures into one piece of the map. `Fill` walks the field's grid
 * cell by cell, gives runs of covered cells to `FillWhole` and works out cells on the edge pixel
 * by pixel in `FillEdge`. Blocks and pixels are counted from the piece's corner, and `area_` is
 * added where a tile is looked up, so that its pattern runs on from piece to piece. Blending
 * leaves the target opaque.
 */
#include "engine/map/ground/Brush.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace vask {
namespace {

constexpr int kFull = 255;
constexpr float kHalfPixel = 0.5f;

uint8_t Scale(int value, int share) {
    // Adding 255 before the shift makes a share of 255 change nothing: 100 * 255 + 255 is 25755,
    // and 25755 >> 8 is 100. A share of 0 gives 0.
    return static_cast<uint8_t>((value * share + kFull) >> 8);
}

Pixel Tint(Pixel pixel, Pixel tint) {
    return {Scale(pixel.b, tint.b), Scale(pixel.g, tint.g), Scale(pixel.r, tint.r), Scale(pixel.a, tint.a)};
}

/// Exact for a solid pixel too, so there is no branch to keep a row of these from being vectorised.
inline void Blend(Pixel& under, Pixel over) {
    // Two channels to a multiplication.
    constexpr uint32_t kPair = 0x00ff00ff;
    const uint32_t below = std::bit_cast<uint32_t>(under);
    const uint32_t above = std::bit_cast<uint32_t>(over);
    const uint32_t share = above >> 24;
    const auto mix = [&](int shift) {
        // Each channel has 16 bits to itself. The sum is at most 255 * 255 + 255 = 65280, so
        // nothing carries into its neighbour.
        return (below >> shift & kPair) * (kFull - share) + (above >> shift & kPair) * share + kPair;
    };
    // `mix(0)` holds blue and red, `mix(8)` green and alpha. Green's result already lies in bits 8
    // to 15, where it belongs; the alpha is dropped for a full one.
    under = std::bit_cast<Pixel>((mix(0) >> 8 & kPair) | (mix(8) & 0xff00) | 0xff000000);
}

void BlendRun(std::span<Pixel> under, const Pixel* over, Pixel tint) {
    if (tint == Pixel{kFull, kFull, kFull, kFull}) {
        for (size_t i = 0; i < under.size(); ++i) Blend(under[i], over[i]);
    } else {
        for (size_t i = 0; i < under.size(); ++i) Blend(under[i], Tint(over[i], tint));
    }
}

enum class Cover { None, Part, Whole };

/// How much of the cell with the given top left sample is in the field's region.
Cover CoverOf(const DistanceField& field, int column, int row) {
    const float a = field.at(column, row);
    const float b = field.at(column + 1, row);
    const float c = field.at(column, row + 1);
    const float d = field.at(column + 1, row + 1);
    // Distances are negative inside the region. `FillEdge` interpolates between these four corners
    // and so never leaves their range: from 0.5 up its coverage is nothing, from -0.5 down it is
    // full. Skipping or filling the whole cell thus gives the same pixels.
    if (std::min(std::min(a, b), std::min(c, d)) >= kHalfPixel) return Cover::None;
    return std::max(std::max(a, b), std::max(c, d)) <= -kHalfPixel ? Cover::Whole : Cover::Part;
}

/// Whether no cell of a row has any cover. Counting, unlike searching, is vectorised.
bool IsRowClear(const DistanceField& field, int row) {
    int covered = 0;
    for (int column = 0; column < field.grid().columns; ++column) {
        covered += std::min(field.at(column, row), field.at(column, row + 1)) < kHalfPixel;
    }
    return covered == 0;
}

}  // namespace

void Brush::Fill(const DistanceField& field, Color color, const Bitmap* tile) {
    const Paint paint{Pixel::From(color), tile};
    const int step = static_cast<int>(field.grid().step);
    const int columns = area_.w / step;
    for (int row = 0; row < area_.h / step; ++row) {
        if (IsRowClear(field, row)) continue;
        int runStart = 0;  // Most cells are wholly covered, and are filled a run at a time.
        // Goes one past the last cell, where the cover counts as `None`, to flush a run that
        // reaches the far side. With Part, Whole, Whole, None and a step of 4, the run is filled
        // at column 3, from x = 4 and 8 wide.
        for (int column = 0; column <= columns; ++column) {
            const Cover cover = column < columns ? CoverOf(field, column, row) : Cover::None;
            if (cover == Cover::Whole) continue;
            if (column > runStart) FillWhole({runStart * step, row * step, (column - runStart) * step, step}, paint);
            if (cover == Cover::Part) FillEdge(field, column, row, paint);
            runStart = column + 1;
        }
    }
}

void Brush::FillWhole(PixelRect block, const Paint& paint) {
    if (paint.tile || paint.color.a < kFull) return BlendWhole(block, paint);
    Pixel* first = &target_.at(block.x, block.y);
    std::fill_n(first, block.w, Pixel(paint.color));
    for (int y = block.y + 1; y < block.y + block.h; ++y) std::copy_n(first, block.w, &target_.at(block.x, y));
}

void Brush::BlendWhole(PixelRect block, Paint paint) {
    for (int y = block.y; y < block.y + block.h; ++y) {
        const std::span line(&target_.at(block.x, y), block.w);
        if (!paint.tile) {
            for (Pixel& pixel : line) Blend(pixel, paint.color);
            continue;
        }
        const std::span tileLine(&paint.tile->at(0, (area_.y + y) % paint.tile->height), paint.tile->width);
        // Only the first run may begin inside the tile. With a tile 64 wide, a line of 60 that
        // begins at map x = 168 takes 24 pixels from column 40, then 36 from column 0. The
        // remainders need map places of zero or more.
        size_t across = (area_.x + block.x) % tileLine.size();
        for (size_t done = 0; done < line.size(); across = 0) {
            const size_t run = std::min(line.size() - done, tileLine.size() - across);
            BlendRun(line.subspan(done, run), &tileLine[across], paint.color);
            done += run;
        }
    }
}

void Brush::FillEdge(const DistanceField& field, int column, int row, const Paint& paint) {
    const int step = static_cast<int>(field.grid().step);
    for (int down = 0; down < step; ++down) {
        const float share = (down + kHalfPixel) / step;
        const float left = Lerp(field.at(column, row), field.at(column, row + 1), share);
        const float right = Lerp(field.at(column + 1, row), field.at(column + 1, row + 1), share);
        for (int across = 0; across < step; ++across) {
            // Measured at the pixel's centre: a distance of 0 covers half of it, 0.25 a quarter,
            // and -0.5 or less all of it.
            const float coverage = std::min(kHalfPixel - Lerp(left, right, (across + kHalfPixel) / step), 1.0f);
            if (coverage <= 0) continue;
            const int x = column * step + across;
            const int y = row * step + down;
            Pixel pixel = PaintAt(paint, x, y);
            pixel.a = static_cast<uint8_t>(pixel.a * coverage);
            Blend(target_.at(x, y), pixel);
        }
    }
}

Pixel Brush::PaintAt(const Paint& paint, int x, int y) const {
    if (!paint.tile) return paint.color;
    // Wraps from the map's corner as `BlendWhole` does, so the pattern has no seam between edge
    // cells and whole ones.
    return Tint(paint.tile->at((area_.x + x) % paint.tile->width, (area_.y + y) % paint.tile->height), paint.color);
}

void Brush::Stamp(const Bitmap& picture, Vec2 corner, Color color) {
    const Pixel tint = Pixel::From(color);
    // Rounds down on both sides of zero, where a bare cast would turn -0.5 into 0. The result does
    // not depend on `area_`, so the parts of a picture cut by two pieces fit together.
    const PixelRect place{static_cast<int>(std::floor(corner.x)), static_cast<int>(std::floor(corner.y)), picture.width,
                          picture.height};
    const PixelRect shown = place.Intersection(area_);
    if (shown.w == 0) return;
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        // The same pixel counts from the piece's corner in the target and from `place` in the
        // picture. With the piece at x = 128 and the picture at 120, column 0 takes the picture's
        // column 8.
        BlendRun(std::span(&target_.at(shown.x - area_.x, y - area_.y), shown.w),
                 &picture.at(shown.x - place.x, y - place.y), tint);
    }
}

}  // namespace vask
