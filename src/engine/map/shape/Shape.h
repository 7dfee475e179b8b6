#pragma once

#include <algorithm>
#include <vector>

#include "base/Fields.h"
#include "base/math/Rect.h"
#include "base/math/Vec2.h"

namespace vask {

/// A point, a line or an area of a map, in map pixels: from the top left corner, y down.
struct Shape {
    static constexpr float kFarAway = 1e6f;

    std::vector<Vec2> points;
    bool isClosed = false;  ///< The last point joins the first, and the inside belongs to the shape.
    float width = 0;        ///< Of the round pen that goes along the points.

    FIELDS(points, isClosed, width)

    static Shape Box(Rect box);
    static Shape Ellipse(Rect box);

    /// A curve through the same points.
    Shape Smoothed() const;

    /// The box around the points, the pen's width aside.
    Rect Bounds() const;

    /// How far a point is from the shape's edge; negative inside. Beyond `reach`, only the side is right.
    float DistanceTo(Vec2 point, float reach = kFarAway) const;

    /// Calls `visit(from, to)` for each straight piece. A lone point is a piece of no length.
    template <class Visitor>
    void ForEachSegment(Visitor&& visit) const {
        for (size_t i = 1; i < points.size(); ++i) visit(points[i - 1], points[i]);
        if (points.size() == 1 || (isClosed && !points.empty())) visit(points.back(), points.front());
    }
};

/// Shapes merged into one, less the holes cut out of them. With no shapes it is the whole plane, less the holes.
struct Region {
    std::vector<Shape> shapes;
    std::vector<Shape> holes;

    FIELDS(shapes, holes)

    /// How far a point is from the region's edge; negative inside. Beyond `reach`, only the side is right.
    float DistanceTo(Vec2 point, float reach = Shape::kFarAway) const;
};

inline float SquaredDistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const Vec2 offset = point - from;
    constexpr float kLeastSquare = 1e-12f;  // Spares a lone point a branch, so that loops over this can be vectorised.
    const float share = Dot(offset, along) / std::max(Dot(along, along), kLeastSquare);
    const Vec2 gap = offset - along * std::min(std::max(share, 0.0f), 1.0f);
    return Dot(gap, gap);
}

/// Whether a segment passes from one side of the level line at `y` to the other, and if so at which `x`.
inline bool CrossesLevel(Vec2 from, Vec2 to, float y, float& x) {
    if ((from.y > y) == (to.y > y)) return false;
    x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
    return true;
}

}  // namespace vask
