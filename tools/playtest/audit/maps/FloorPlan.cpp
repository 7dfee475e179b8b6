/*
 * Answers whether the hero can walk to a place, by flooding a grid of cells laid over a map. Block
 * must be called for all obstacles before FloodFrom, because a flood does not go back over cells
 * it has reached. Several floods add up, and Reaches then asks whether any reached cell is near
 * enough to the target. All three find their cells through CellsNear.
 */
#include "playtest/audit/maps/FloorPlan.h"

#include <algorithm>

#include "base/math/Saturate.h"

namespace vask {
namespace {

constexpr float kCellSize = 0.25f;

int CellsIn(float length) {
    return ToInt32(length / kCellSize);
}

}  // namespace

// The extra column and row give both edges of the area a cell: a width of 10 makes 41 columns,
// with points at 0, 0.25 and so on up to 10.
FloorPlan::FloorPlan(Rect area)
    : origin_{area.x, area.y},
      columns_(CellsIn(area.w) + 1),
      rows_(CellsIn(area.h) + 1),
      cells_(static_cast<size_t>(columns_) * rows_, Cell::Free) {}

void FloorPlan::Block(const Footprint& obstacle) {
    // The outline is enough: no flood gets past it.
    for (const Footprint& stroke : obstacle.Strokes()) {
        // Obstacles are widened by the hero's radius, so the flood can treat the hero as a single
        // point.
        for (const int cell : CellsNear(stroke, kHeroRadius)) cells_[cell] = Cell::Blocked;
    }
}

void FloorPlan::FloodFrom(Vec2 start) {
    // Starts from all cells within half a radius, as the exact spot need not fall on a cell's
    // point.
    std::vector<int> open = CellsNear(Footprint::Disc(start, 0), kHeroRadius / 2);
    while (!open.empty()) {
        const int cell = open.back();
        open.pop_back();
        // A cell can be pushed by several neighbours; this check drops the repeats, stops at
        // blocked cells and so ends the loop.
        if (cells_[cell] != Cell::Free) continue;
        cells_[cell] = Cell::Reached;
        // The column tests stop the flood from wrapping into the next row: with 41 columns, cell
        // 41 starts row 1 and must not lead to cell 40, the end of row 0.
        if (cell % columns_ > 0) open.push_back(cell - 1);
        if (cell % columns_ < columns_ - 1) open.push_back(cell + 1);
        if (cell >= columns_) open.push_back(cell - columns_);
        if (cell / columns_ < rows_ - 1) open.push_back(cell + columns_);
    }
}

bool FloorPlan::Reaches(const Footprint& target) const {
    // A target that blocks keeps the flood up to a cell further off than the hero's radius.
    return std::ranges::any_of(CellsNear(target, kHeroRadius + kCellSize),
                               [this](int cell) { return cells_[cell] == Cell::Reached; });
}

bool FloorPlan::Reaches(Vec2 place) const {
    // The negative radius offsets part of the reach added by the other overload, which leaves half
    // the hero's radius plus one cell.
    return Reaches(Footprint::Disc(place, -kHeroRadius / 2));
}

std::vector<int> FloorPlan::CellsNear(const Footprint& print, float reach) const {
    // An empty outline has no smallest or largest point, and minmax must not be called on it.
    if (print.outline.empty()) return {};
    const float margin = print.radius + reach;
    const auto [left, right] = std::ranges::minmax(print.outline, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(print.outline, {}, &Vec2::y);
    // The bounding box is clamped to the grid, so a print that lies wholly outside gives an empty
    // range and no cells.
    const int firstColumn = std::max(0, CellsIn(left.x - margin - origin_.x));
    const int lastColumn = std::min(columns_ - 1, CellsIn(right.x + margin - origin_.x));
    const int lastRow = std::min(rows_ - 1, CellsIn(top.y + margin - origin_.y));

    std::vector<int> near;
    for (int row = std::max(0, CellsIn(bottom.y - margin - origin_.y)); row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const Vec2 middle = origin_ + Vec2{static_cast<float>(column), static_cast<float>(row)} * kCellSize;
            // The box only narrows the search; Touches decides for each cell, so corners of the
            // box that are too far away drop out.
            if (print.Touches(middle, reach)) near.push_back(row * columns_ + column);
        }
    }
    return near;
}

}  // namespace vask
