#pragma once

#include "base/Fields.h"
#include "engine/ui/Layout.h"

namespace vask {

/// Children in equally wide columns, row by row, each at its anchor in its cell.
class Grid : public Layout {
public:
    int columns = 2;
    float cellHeight = 0;  ///< 0 makes each row as tall as its tallest child.
    float gap = 0;

    FIELDS(columns, cellHeight, gap)

    float WidthOf(Children children) const override;
    float HeightOf(Children children, float width) const override;
    void Arrange(Children children, const Rect& room) const override;

private:
    size_t columnCount() const;
    float CellWidth(float width) const;
    Children RowFrom(Children children, size_t first) const;
    float RowHeight(Children row, float cellWidth) const;
};

}  // namespace vask
