/*
 * Lays children out row by row in columns of equal width. Measuring and arranging share
 * `CellWidth` and `RowHeight`, so the rows take up the height that was asked for.
 */
#include "engine/ui/Grid.h"

#include <algorithm>

#include "engine/ui/Box.h"

namespace vask {

float Grid::WidthOf(Children children) const {
    float widest = 0;
    for (Box* child : children) widest = std::max(widest, OuterWidth(*child));
    // Each column brings a gap and the surplus one is taken off: three columns of 50 with a gap of
    // 10 need 60 * 3 - 10 = 170.
    return (widest + gap) * static_cast<float>(columnCount()) - gap;
}

float Grid::HeightOf(Children children, float width) const {
    float height = 0;
    for (size_t first = 0; first < children.size(); first += columnCount()) {
        height += RowHeight(RowFrom(children, first), CellWidth(width)) + (first > 0 ? gap : 0);
    }
    return height;
}

void Grid::Arrange(Children children, const Rect& room) const {
    Rect cell{room.x, room.y, CellWidth(room.w), 0};
    for (size_t first = 0; first < children.size(); first += columnCount()) {
        const Children row = RowFrom(children, first);
        cell.x = room.x;
        cell.h = RowHeight(row, cell.w);
        for (Box* child : row) {
            PlaceAnchored(*child, cell);
            cell.x += cell.w + gap;
        }
        cell.y += cell.h + gap;
    }
}

size_t Grid::columnCount() const {
    // At least one, or the row loops would never advance and `CellWidth` would divide by zero.
    return static_cast<size_t>(std::max(columns, 1));
}

float Grid::CellWidth(float width) const {
    // The reverse of `WidthOf`: (170 + 10) / 3 - 10 = 50.
    return (width + gap) / static_cast<float>(columnCount()) - gap;
}

Layout::Children Grid::RowFrom(Children children, size_t first) const {
    // The last row may be shorter than the others.
    return children.subspan(first, std::min(columnCount(), children.size() - first));
}

float Grid::RowHeight(Children row, float cellWidth) const {
    if (cellHeight > 0) return cellHeight;
    float height = 0;
    for (Box* child : row) height = std::max(height, AnchoredHeight(*child, cellWidth));
    return height;
}

}  // namespace vask
