/*
 * Yields points along an outline, by walking its segments and carrying the remainder over each
 * corner, or over a rectangle, by shaking a staggered grid.
 */
#include "engine/map/shape/Scatter.h"

#include <algorithm>
#include <cmath>

namespace vask {
namespace {

constexpr float kRowPitch = 0.8f;  ///< As shares of the spacing.
constexpr float kShake = 0.28f;

}  // namespace

std::vector<Vec2> PointsAlong(const Shape& shape, float spacing) {
    float length = 0;
    shape.ForEachSegment([&](Vec2 from, Vec2 to) { length += Distance(from, to); });
    // A length of 100 with a spacing of 30 gives 3 gaps of 33.3, hence 4 points on an open line
    // and 3 on a closed one.
    const float gaps = std::max(1.0f, std::round(length / spacing));

    std::vector<Vec2> points;
    float ahead = 0;  // From the start of the segment to the next point.
    shape.ForEachSegment([&](Vec2 from, Vec2 to) {
        const float piece = Distance(from, to);
        // The count guards against rounding, which could place one more point at the very end.
        for (; ahead < piece && points.size() < gaps; ahead += length / gaps)
            points.push_back(from + (to - from) * (ahead / piece));
        ahead -= piece;
    });
    if (!shape.isClosed) points.push_back(shape.points.back());
    return points;
}

std::vector<Vec2> PointsOver(const Rect& area, float spacing, Random& random) {
    std::vector<Vec2> points;
    bool isOddRow = false;
    // With a spacing of 10, rows lie at 2.8, 10.8 and so on, and start at 2.8 and 7.8 in turn.
    for (float y = spacing * kShake; y < area.h; y += spacing * kRowPitch, isOddRow = !isOddRow) {
        for (float x = spacing * (kShake + (isOddRow ? 0.5f : 0)); x < area.w; x += spacing) {
            points.push_back(Vec2{area.x + x, area.y + y} + random.InsideUnitCircle() * (spacing * kShake));
        }
    }
    return points;
}

}  // namespace vask
