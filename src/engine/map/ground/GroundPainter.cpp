#include "engine/map/ground/GroundPainter.h"

#include <algorithm>
#include <cmath>

#include "base/math/Random.h"
#include "engine/render/SpriteLibrary.h"

namespace vask {
namespace {

constexpr float kGrain = GroundPainter::kGrain;
constexpr Pixel kBare{.b = 0x33, .g = 0x1d, .r = 0x2b, .a = 0xff};
constexpr Color kShadow{0.17f, 0.11f, 0.2f, 0.22f};
constexpr float kLeastSpacing = 16;

/// Samples over an area, with `spareRows` more above and below it, that are exact up to `depth` from an edge.
DistanceField::Grid GridOver(const Rect& area, float depth = 0, int spareRows = 0) {
    return {.origin = {area.x, area.y - spareRows * kGrain},
            .step = kGrain,
            .columns = static_cast<int>(area.w / kGrain) + 1,
            .rows = static_cast<int>(area.h / kGrain) + 1 + 2 * spareRows,
            .reach = depth + 2 * kGrain};
}

int RowsIn(float length) {
    return static_cast<int>(std::lround(length / kGrain));
}

DistanceField::Grid GridFor(const GroundLook& look, const Rect& area) {
    float depth = 0;
    int spareRows = 0;
    for (const GroundBand& band : look.bands) {
        depth = std::max(depth, std::abs(band.inset));
        spareRows = std::max({spareRows, std::abs(RowsIn(band.top)), std::abs(RowsIn(band.bottom))});
    }
    return GridOver(area, depth, spareRows);
}

/// A band's part of a region. A side is trimmed by meeting the region with a moved copy of itself.
DistanceField FieldOf(const GroundBand& band, const DistanceField& region, const Rect& area) {
    const DistanceField::Grid grid = GridOver(area);
    const int firstRow = (region.grid().rows - grid.rows) / 2;
    DistanceField field = region.Rows(firstRow, grid);
    if (band.top < 0) field.Add(region.Rows(firstRow - RowsIn(band.top), grid));
    if (band.bottom < 0) field.Add(region.Rows(firstRow + RowsIn(band.bottom), grid));
    if (band.top > 0) field.Intersect(region.Rows(firstRow - RowsIn(band.top), grid));
    if (band.bottom > 0) field.Intersect(region.Rows(firstRow + RowsIn(band.bottom), grid));
    field.Shrink(band.inset);
    return field;
}

/// Calls `visit(point, random)` for one point in each square of a lattice that touches an area. The point and
/// the generator depend only on the square and the `kind`, so neighbouring areas agree on what they share.
template <class Visitor>
void Strew(const Rect& area, float spacing, uint64_t kind, Visitor&& visit) {
    spacing = std::max(spacing, kLeastSpacing);
    const auto square = [&](float place) { return static_cast<int>(std::floor(place / spacing)); };
    for (int row = square(area.y); row <= square(area.y + area.h); ++row) {
        for (int column = square(area.x); column <= square(area.x + area.w); ++column) {
            Random random(kind << 32 | uint64_t{static_cast<uint16_t>(row)} << 16 | static_cast<uint16_t>(column));
            const Vec2 point = Vec2{column + random.Value(), row + random.Value()} * spacing;
            if (area.Contains(point)) visit(point, random);
        }
    }
}

/// Blotches like flat clouds: each is a few round-ended bars, one above the other.
Region PatchesOver(const Rect& area, const GroundPatches& patches, uint64_t kind) {
    Region region{.shapes = {Shape{}}};  // A region of no shapes would be everywhere.
    const float size = patches.size;
    Strew(area.Grown(size * 1.5f), patches.spacing, kind, [&](Vec2 point, Random& random) {
        const int bars = random.Range(2, 4);
        for (int bar = 0; bar < bars; ++bar) {
            const Vec2 middle = point + Vec2{random.Range(-0.35f, 0.35f), (bar - 1) * 0.22f} * size;
            const Vec2 half{random.Range(0.2f, 0.5f) * size, 0};
            region.shapes.push_back({.points = {middle - half, middle + half}, .width = 0.3f * size});
        }
    });
    return region;
}

/// Tells apart the things that are strewn, so that they do not fall on the same points.
uint64_t KindOf(size_t layer, size_t entry) {
    return layer << 8 | entry;
}

}  // namespace

Bitmap GroundPainter::Paint(PixelRect area) {
    Bitmap picture(area.w, area.h, kBare);
    Brush brush(picture, area);
    const Rect box(area.x, area.y, area.w, area.h);
    for (size_t index = 0; index < plan_.layers.size(); ++index) PaintLayer(brush, box, index);
    for (const GroundDecal& decal : plan_.decals) {
        brush.Stamp(PixelsOf(decal.sprite), decal.position - decal.sprite.pivot(), kWhite);
    }
    PaintShadows(brush, box);
    return picture;
}

void GroundPainter::PaintLayer(Brush& brush, const Rect& area, size_t index) {
    const GroundLook& look = plan_.layers[index].look;
    const DistanceField region(GridFor(look, area), plan_.layers[index].region);
    if (region.IsEmpty()) return;

    DistanceField lastBand(GridOver(area));
    for (const GroundBand& band : look.bands) {
        lastBand = FieldOf(band, region, area);
        brush.Fill(lastBand, band.color, band.tile ? &PixelsOf(band.tile) : nullptr);
    }
    for (size_t entry = 0; entry < look.patches.size(); ++entry) {
        DistanceField patches(GridOver(area), PatchesOver(area, look.patches[entry], KindOf(index, entry)));
        patches.Intersect(lastBand);
        brush.Fill(patches, look.patches[entry].color);
    }
    PaintDecor(brush, area, index);
}

void GroundPainter::PaintDecor(Brush& brush, const Rect& area, size_t index) {
    const GroundLook& look = plan_.layers[index].look;
    for (size_t entry = 0; entry < look.decor.size(); ++entry) {
        const GroundDecor& decor = look.decor[entry];
        const Vec2 half = decor.sprite.size() * 0.5f;
        const float radius = std::max(half.x, half.y);
        Strew(area.Grown(radius + 1), decor.spacing, KindOf(index, look.patches.size() + entry),
              [&](Vec2 point, Random&) {
                  if (!IsShowing(plan_.layers, index, point, decor.margin + radius)) return;
                  brush.Stamp(PixelsOf(decor.sprite), point - half, decor.color);
              });
    }
}

void GroundPainter::PaintShadows(Brush& brush, const Rect& area) const {
    Region shade;  // Merged first, so that two shadows are no darker than one.
    for (const Rect& shadow : plan_.shadows) {
        if (shadow.Grown(2 * kGrain).Overlaps(area)) shade.shapes.push_back(Shape::Ellipse(shadow));
    }
    if (!shade.shapes.empty()) brush.Fill({GridOver(area), shade}, kShadow);
}

const Bitmap& GroundPainter::PixelsOf(const Sprite& sprite) {
    const auto [entry, isNew] = pixels_.try_emplace({sprite.path(), sprite.frame()}, 1, 1);
    if (!isNew || !sprite) return entry->second;

    std::vector<bool> wanted(static_cast<size_t>(sprite.frame()) + 1);
    wanted.back() = true;
    Result<std::vector<Bitmap>> frames =
        Bitmap::LoadFrames(SpriteLibrary::FileOf(sprite.path()), static_cast<int>(sprite.size().x), wanted);
    if (!frames) {
        LogError("{}", frames.error().message);
        return entry->second;
    }
    if (!frames->back().pixels.empty()) entry->second = std::move(frames->back());
    return entry->second;
}

}  // namespace vask
