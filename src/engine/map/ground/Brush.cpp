#include "engine/map/ground/Brush.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vask {
namespace {

constexpr int kFull = 255;
constexpr float kHalfPixel = 0.5f;

uint8_t Scale(int value, int share) {
    return static_cast<uint8_t>((value * share + kFull) >> 8);
}

Pixel Tint(Pixel pixel, Pixel tint) {
    return {Scale(pixel.b, tint.b), Scale(pixel.g, tint.g), Scale(pixel.r, tint.r), Scale(pixel.a, tint.a)};
}

inline void Blend(Pixel& under, Pixel over) {
    if (over.a == kFull) {
        under = over;
        return;
    }
    const auto mix = [&](int below, int above) {
        return static_cast<uint8_t>((below * (kFull - over.a) + above * over.a + kFull) >> 8);
    };
    under = {mix(under.b, over.b), mix(under.g, over.g), mix(under.r, over.r), kFull};
}

enum class Cover { None, Part, Whole };

/// How much of the cell with the given top left sample is in the field's region.
Cover CoverOf(const DistanceField& field, int column, int row) {
    const float a = field.at(column, row);
    const float b = field.at(column + 1, row);
    const float c = field.at(column, row + 1);
    const float d = field.at(column + 1, row + 1);
    if (std::min(std::min(a, b), std::min(c, d)) >= kHalfPixel) return Cover::None;
    return std::max(std::max(a, b), std::max(c, d)) <= -kHalfPixel ? Cover::Whole : Cover::Part;
}

}  // namespace

void Brush::Fill(const DistanceField& field, Color color, const Bitmap* tile) {
    const Paint paint{Pixel::From(color), tile};
    const int step = static_cast<int>(field.grid().step);
    const int columns = area_.w / step;
    for (int row = 0; row < area_.h / step; ++row) {
        int runStart = 0;  // Most cells are wholly covered, and are filled a run at a time.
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
    const bool isUntinted = paint.color == Pixel{kFull, kFull, kFull, kFull};
    for (int y = block.y; y < block.y + block.h; ++y) {
        const std::span line(&target_.at(block.x, y), block.w);
        if (!paint.tile) {
            for (Pixel& pixel : line) Blend(pixel, paint.color);
            continue;
        }
        const std::span tileLine(&paint.tile->at(0, (area_.y + y) % paint.tile->height), paint.tile->width);
        size_t across = (area_.x + block.x) % tileLine.size();
        for (Pixel& pixel : line) {
            Blend(pixel, isUntinted ? tileLine[across] : Tint(tileLine[across], paint.color));
            if (++across == tileLine.size()) across = 0;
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
    return Tint(paint.tile->at((area_.x + x) % paint.tile->width, (area_.y + y) % paint.tile->height), paint.color);
}

void Brush::Stamp(const Bitmap& picture, Vec2 corner, Color color) {
    const Pixel tint = Pixel::From(color);
    const PixelRect place{static_cast<int>(std::floor(corner.x)), static_cast<int>(std::floor(corner.y)), picture.width,
                          picture.height};
    const PixelRect shown = place.Intersection(area_);
    for (int y = shown.y; y < shown.y + shown.h; ++y) {
        for (int x = shown.x; x < shown.x + shown.w; ++x) {
            Blend(target_.at(x - area_.x, y - area_.y), Tint(picture.at(x - place.x, y - place.y), tint));
        }
    }
}

}  // namespace vask
