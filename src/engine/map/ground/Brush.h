#pragma once

#include "base/math/Color.h"
#include "engine/map/shape/DistanceField.h"
#include "engine/render/Bitmap.h"

namespace vask {

/// Paints into an opaque picture of a piece of the map. Places are in map pixels.
class Brush {
public:
    /// `area` is the piece of the map that `target` shows, pixel for pixel.
    Brush(Bitmap& target, PixelRect area) : target_(target), area_(area) {}

    /// Covers a field's region, its edge anti-aliased, with a colour or a tile tinted by it.
    /// The field's grid begins at the area's corner, reaches its far sides and has a whole step.
    void Fill(const DistanceField& field, Color color, const Bitmap* tile = nullptr);

    /// Lays down a tinted picture with its top left corner at a place.
    void Stamp(const Bitmap& picture, Vec2 corner, Color color);

private:
    struct Paint {
        Pixel color;
        const Bitmap* tile = nullptr;
    };

    void FillWhole(PixelRect block, const Paint& paint);
    void BlendWhole(PixelRect block, Paint paint);
    void FillEdge(const DistanceField& field, int column, int row, const Paint& paint);
    Pixel PaintAt(const Paint& paint, int x, int y) const;

    Bitmap& target_;
    PixelRect area_;
};

}  // namespace vask
