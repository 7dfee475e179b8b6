#include "engine/map/shape/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace vask {
namespace {

/// The first of `count` samples that lies at or past an offset from the grid's origin.
int SampleFrom(float offset, float step, int count) {
    return static_cast<int>(std::clamp(std::ceil(offset / step), 0.0f, static_cast<float>(count)));
}

bool IsInReach(const Shape& shape, const DistanceField::Grid& grid) {
    const Rect area{grid.origin.x, grid.origin.y, grid.columns * grid.step, grid.rows * grid.step};
    return shape.Bounds().Grown(grid.reach + shape.width / 2).Overlaps(area);
}

}  // namespace

DistanceField::DistanceField(const Grid& grid) : grid_(grid), values_(grid.columns * grid.rows, grid.reach) {}

DistanceField::DistanceField(const Grid& grid, const Region& region) : DistanceField(grid) {
    if (region.shapes.empty()) std::ranges::fill(values_, -grid.reach);
    for (const Shape& shape : region.shapes) {
        if (IsInReach(shape, grid)) Add({grid, shape});
    }
    for (const Shape& hole : region.holes) {
        if (IsInReach(hole, grid)) Subtract({grid, hole});
    }
}

DistanceField::DistanceField(const Grid& grid, const Shape& shape) : grid_(grid) {
    const float range = grid.reach + shape.width / 2;
    values_.assign(grid.columns * grid.rows, range);
    shape.ForEachSegment([&](Vec2 from, Vec2 to) { MeasureSegment(from, to, range); });
    if (shape.isClosed) NegateInside(shape);
    for (float& value : values_) value -= shape.width / 2;
}

void DistanceField::MeasureSegment(Vec2 from, Vec2 to, float range) {
    const int left = SampleFrom(std::min(from.x, to.x) - range - grid_.origin.x, grid_.step, grid_.columns);
    const int right = SampleFrom(std::max(from.x, to.x) + range - grid_.origin.x, grid_.step, grid_.columns);
    const int top = SampleFrom(std::min(from.y, to.y) - range - grid_.origin.y, grid_.step, grid_.rows);
    const int bottom = SampleFrom(std::max(from.y, to.y) + range - grid_.origin.y, grid_.step, grid_.rows);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
            float& value = values_[row * grid_.columns + column];
            const float squared = SquaredDistanceToSegment(PositionOf(column, row), from, to);
            if (squared < value * value) value = std::sqrt(squared);
        }
    }
}

void DistanceField::NegateInside(const Shape& shape) {
    std::vector<int> crossings;
    for (int row = 0; row < grid_.rows; ++row) {
        crossings.clear();
        shape.ForEachSegment([&](Vec2 from, Vec2 to) {
            if (float x; CrossesLevel(from, to, PositionOf(0, row).y, x)) {
                crossings.push_back(SampleFrom(x - grid_.origin.x, grid_.step, grid_.columns));
            }
        });
        std::ranges::sort(crossings);
        for (size_t i = 1; i < crossings.size(); i += 2) {
            for (int column = crossings[i - 1]; column < crossings[i]; ++column)
                values_[row * grid_.columns + column] *= -1;
        }
    }
}

bool DistanceField::IsEmpty() const {
    return std::ranges::all_of(values_, [&](float value) { return value >= grid_.reach; });
}

void DistanceField::Add(const DistanceField& other) {
    for (size_t i = 0; i < values_.size(); ++i) values_[i] = std::min(values_[i], other.values_[i]);
}

void DistanceField::Subtract(const DistanceField& other) {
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
    std::copy_n(values_.begin() + firstRow * grid_.columns, part.values_.size(), part.values_.begin());
    return part;
}

void DistanceField::ClearBorder() {
    for (int row = 0; row < grid_.rows; ++row) {
        const bool isWholeRow = row == 0 || row == grid_.rows - 1;
        for (int column = 0; column < grid_.columns; column += isWholeRow ? 1 : grid_.columns - 1) {
            values_[row * grid_.columns + column] = grid_.reach;
        }
    }
}

}  // namespace vask
