#pragma once

#include <vector>

#include "engine/map/shape/Shape.h"

namespace vask {

/// The distance to a region's edge, negative inside, sampled on a grid. Distances make the hard parts of a map easy:
/// merging is a minimum, an outline is a threshold, and the distance itself is a pixel's anti-aliasing.
class DistanceField {
public:
    /// Where the samples lie, in map pixels.
    struct Grid {
        Vec2 origin;
        float step = 1;
        int columns = 0;
        int rows = 0;
        float reach = 0;  ///< Greater distances are cut down to this, so that each edge touches few samples.
    };

    /// A field of nothing.
    explicit DistanceField(const Grid& grid);
    DistanceField(const Grid& grid, const Region& region);

    const Grid& grid() const { return grid_; }
    float at(int column, int row) const { return values_[row * grid_.columns + column]; }
    Vec2 PositionOf(int column, int row) const { return grid_.origin + Vec2(column, row) * grid_.step; }

    /// Whether every sample is out of the region's reach.
    bool IsEmpty() const;

    void Add(const DistanceField& other);
    void Subtract(const DistanceField& other);
    void Intersect(const DistanceField& other);

    /// Moves the edge inwards, or outwards by a negative distance.
    void Shrink(float distance);

    /// The samples from `firstRow` on, laid on another grid of the same width.
    DistanceField Rows(int firstRow, const Grid& grid) const;

    /// Keeps only what lies a step or more within the grid, so that every outline closes.
    void ClearBorder();

private:
    DistanceField(const Grid& grid, const Shape& shape);

    /// Adds the track of a round pen along a shape, as far as `reach` from it.
    void AddStroke(const Shape& shape, float radius, float reach);
    void NegateInside(const Shape& shape);

    Grid grid_;
    std::vector<float> values_;
};

}  // namespace vask
