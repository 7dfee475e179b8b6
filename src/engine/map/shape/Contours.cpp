#include "engine/map/shape/Contours.h"

#include <array>
#include <map>
#include <span>

namespace vask {
namespace {

/// The place where an outline enters a cell of the grid, and the side by which it leaves.
struct Passage {
    Vec2 point;
    int exitSide = 0;
};

/// By the number of the side entered. Two neighbouring cells give the side between them the same number.
using Passages = std::map<int, Passage>;

/// Marching squares: notes how outlines pass through the cell whose top left sample is given.
void AddPassages(const DistanceField& field, int column, int row, Passages& passages) {
    const std::array values{field.at(column, row), field.at(column, row + 1), field.at(column + 1, row + 1),
                            field.at(column + 1, row)};
    const auto isInside = [&](int corner) { return values[corner % 4] < 0; };
    if (isInside(0) == isInside(1) && isInside(1) == isInside(2) && isInside(2) == isInside(3)) return;

    const std::array corners{field.PositionOf(column, row), field.PositionOf(column, row + 1),
                             field.PositionOf(column + 1, row + 1), field.PositionOf(column + 1, row)};
    const int left = 2 * (row * field.grid().columns + column);
    const std::array sides{left, left + 2 * field.grid().columns + 1, left + 2, left + 1};
    for (int side = 0; side < 4; ++side) {
        if (!isInside(side) || isInside(side + 1)) continue;
        const int next = (side + 1) % 4;
        int exit = next;
        while (!isInside(exit + 1)) ++exit;
        const float share = values[side] / (values[side] - values[next]);
        passages[sides[side]] = {corners[side] + (corners[next] - corners[side]) * share, sides[exit % 4]};
    }
}

/// Douglas and Peucker's thinning: appends those of the points that matter, the last one aside.
void AppendThinned(std::span<const Vec2> points, float tolerance, std::vector<Vec2>& kept) {
    size_t farthest = 0;
    float greatest = tolerance * tolerance;
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        const float squared = SquaredDistanceToSegment(points[i], points.front(), points.back());
        if (squared <= greatest) continue;
        greatest = squared;
        farthest = i;
    }
    if (farthest == 0) return kept.push_back(points.front());
    AppendThinned(points.first(farthest + 1), tolerance, kept);
    AppendThinned(points.subspan(farthest), tolerance, kept);
}

/// Removes one whole outline from the passages. Its first point is repeated at the end.
std::vector<Vec2> TakeLoop(Passages& passages) {
    std::vector<Vec2> loop;
    for (auto passage = passages.extract(passages.begin()); passage;
         passage = passages.extract(passage.mapped().exitSide)) {
        loop.push_back(passage.mapped().point);
    }
    loop.push_back(loop.front());
    return loop;
}

}  // namespace

std::vector<Shape> TraceContours(DistanceField field, float tolerance) {
    field.ClearBorder();
    Passages passages;
    for (int row = 0; row + 1 < field.grid().rows; ++row) {
        for (int column = 0; column + 1 < field.grid().columns; ++column) AddPassages(field, column, row, passages);
    }

    std::vector<Shape> contours;
    while (!passages.empty()) {
        Shape contour{.isClosed = true};
        AppendThinned(TakeLoop(passages), tolerance, contour.points);
        if (contour.points.size() >= 3) contours.push_back(std::move(contour));
    }
    return contours;
}

}  // namespace vask
