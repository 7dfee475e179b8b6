/*
 * Turns shapes into grids of signed distances and combines such grids sample by sample. A region
 * starts as a field of nothing, strokes open shapes straight into it, merges closed ones from
 * fields of their own, and cuts the holes last, so that they go through all the shapes. Samples
 * are stored row after row and walked as half-open ranges, both ends of which are rounded in the
 * same way.
 */
#include "engine/map/shape/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace vask {
namespace {

/// The first of `count` samples that lies at or past an offset from the grid's origin.
int SampleFrom(float offset, float step, int count) {
    // With a step of 12, an offset of 25 gives sample 3 and one of 24 gives 2. Clamping comes
    // before the cast, since a float too large for an int has no defined result.
    return static_cast<int>(std::clamp(std::ceil(offset / step), 0.0f, static_cast<float>(count)));
}

int ColumnFrom(float x, const DistanceField::Grid& grid) {
    return SampleFrom(x - grid.origin.x, grid.step, grid.columns);
}

int RowFrom(float y, const DistanceField::Grid& grid) {
    return SampleFrom(y - grid.origin.y, grid.step, grid.rows);
}

bool IsInReach(const Shape& shape, const DistanceField::Grid& grid) {
    const Rect area{grid.origin.x, grid.origin.y, grid.columns * grid.step, grid.rows * grid.step};
    return shape.Bounds().Grown(grid.reach + shape.width / 2).Overlaps(area);
}

}  // namespace

DistanceField::DistanceField(const Grid& grid)
    : grid_(grid), values_(static_cast<size_t>(grid.columns) * grid.rows, grid.reach) {}

DistanceField::DistanceField(const Grid& grid, const Region& region) : DistanceField(grid) {
    if (region.shapes.empty()) std::ranges::fill(values_, -grid.reach);
    for (const Shape& shape : region.shapes) {
        if (!IsInReach(shape, grid)) continue;
        if (shape.isClosed) {
            // A closed shape needs a field of its own, since NegateInside flips whatever the
            // samples hold, other shapes included.
            Add({grid, shape});
        } else {
            AddStroke(shape, shape.width / 2, grid.reach);
        }
    }
    for (const Shape& hole : region.holes) {
        if (IsInReach(hole, grid)) Subtract({grid, hole});
    }
}

DistanceField::DistanceField(const Grid& grid, const Shape& shape) : grid_(grid) {
    // Half the pen's width is added here and taken off by Shrink at the end, which leaves far
    // samples at the grid's reach. With a reach of 12 and a width of 4 they go from 14 to 12, and
    // the outline itself from 0 to -2.
    const float reach = grid.reach + shape.width / 2;
    values_.assign(static_cast<size_t>(grid.columns) * grid.rows, reach);
    AddStroke(shape, 0, reach);
    if (shape.isClosed) NegateInside(shape);
    if (shape.width > 0) Shrink(-shape.width / 2);
}

void DistanceField::AddStroke(const Shape& shape, float radius, float reach) {
    const float range = radius + reach;
    shape.ForEachSegment([&](Vec2 from, Vec2 to) {
        const int left = ColumnFrom(std::min(from.x, to.x) - range, grid_);
        const int right = ColumnFrom(std::max(from.x, to.x) + range, grid_);
        if (left == right) return;
        const int bottom = RowFrom(std::max(from.y, to.y) + range, grid_);
        for (int row = RowFrom(std::min(from.y, to.y) - range, grid_); row < bottom; ++row) {
            float* const line = &values_[static_cast<size_t>(row) * grid_.columns];
            const Vec2 first = PositionOf(0, row);
            const float step = grid_.step;
            for (int column = left; column < right; ++column) {
                const Vec2 sample{first.x + column * step, first.y};
                line[column] = std::min(line[column], std::sqrt(SquaredDistanceToSegment(sample, from, to)) - radius);
            }
        }
    });
}

void DistanceField::NegateInside(const Shape& shape) {
    // The first sample past each place where the outline crosses a row. Sorted, they pair up around the inside.
    std::vector<int> crossings;
    shape.ForEachSegment([&](Vec2 from, Vec2 to) {
        const int end = std::min(RowFrom(std::max(from.y, to.y), grid_) + 1, grid_.rows);
        for (int row = std::max(RowFrom(std::min(from.y, to.y), grid_) - 1, 0); row < end; ++row) {
            if (float x; CrossesLevel(from, to, PositionOf(0, row).y, x)) {
                // A crossing beside the grid is clamped to the row's start or end rather than
                // dropped, since the pairing needs an even number in each row.
                crossings.push_back(row * grid_.columns + ColumnFrom(x, grid_));
            }
        }
    });
    std::ranges::sort(crossings);
    for (size_t i = 1; i < crossings.size(); i += 2) {
        // Crossings at samples 3 and 7 negate 3 to 6; two at the same sample negate nothing.
        for (int sample = crossings[i - 1]; sample < crossings[i]; ++sample) values_[sample] = -values_[sample];
    }
}

bool DistanceField::IsEmpty() const {
    return std::ranges::all_of(values_, [&](float value) { return value >= grid_.reach; });
}

void DistanceField::Add(const DistanceField& other) {
    // Samples are paired by index alone, so both fields must have the same grid.
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = std::min(values_[i], other.values_[i]);
}

void DistanceField::Subtract(const DistanceField& other) {
    // A sample 5 inside that lies 2 away from the hole goes from -5 to -2, as the hole's edge is
    // now the nearest.
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = std::max(values_[i], -other.values_[i]);
}

void DistanceField::Intersect(const DistanceField& other) {
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = std::max(values_[i], other.values_[i]);
}

void DistanceField::Shrink(float distance) {
    for (float& value : values_) value += distance;
}

DistanceField DistanceField::Rows(int firstRow, const Grid& grid) const {
    DistanceField part(grid);
    // Rows of equal width follow each other without gaps, so one block is enough. The rows asked
    // for must exist in this field.
    std::copy_n(values_.begin() + static_cast<std::ptrdiff_t>(firstRow) * grid_.columns, part.values_.size(),
                part.values_.begin());
    return part;
}

void DistanceField::ClearBorder() {
    for (int row = 0; row < grid_.rows; ++row) {
        const bool isWholeRow = row == 0 || row == grid_.rows - 1;
        // Between the first and the last row, the stride leaps from the left column to the right
        // one: with 16 columns it visits 0 and 15.
        for (int column = 0; column < grid_.columns; column += isWholeRow ? 1 : grid_.columns - 1) {
            values_[row * grid_.columns + column] = grid_.reach;
        }
    }
}

}  // namespace vask
