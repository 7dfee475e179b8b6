/*
 * Cuts a polygon into triangles by ear clipping. The corners are first put in anticlockwise order,
 * on which `IsEar` relies; then `Triangulate` walks round them, removing one ear at a time until
 * two corners remain.
 */
#include "engine/physics/Triangulate.h"

#include <algorithm>

namespace vask {
namespace {

/// Positive when the way from a over b to c turns left.
double Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Worked out in doubles to lose less to rounding. For (0,0), (1,0), (1,1) it gives 1, twice
    // the triangle's area.
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

bool IsClockwise(const std::vector<Vec2>& corners) {
    double twiceArea = 0;
    for (size_t i = 2; i < corners.size(); ++i) twiceArea += Turn(corners[0], corners[i - 1], corners[i]);
    return twiceArea < 0;
}

/// Whether cutting the triangle off an anticlockwise polygon leaves the rest of it whole.
bool IsEar(const Triangle& triangle, const std::vector<Vec2>& corners) {
    const auto [a, b, c] = triangle;
    // A corner on a straight line may go, as it covers no area; one that bends inwards may not.
    if (Turn(a, b, c) <= 0) return Turn(a, b, c) == 0;
    return std::none_of(corners.begin(), corners.end(), [&](Vec2 p) {
        return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
    });
}

}  // namespace

std::vector<Triangle> Triangulate(std::vector<Vec2> corners) {
    if (IsClockwise(corners)) std::reverse(corners.begin(), corners.end());
    std::vector<Triangle> triangles;
    size_t at = 0;
    // Counts failures in a row: a full round without an ear means that no cut is left, and the
    // triangles found so far are dropped too.
    for (size_t misses = 0; corners.size() >= 3; at = (at + 1) % corners.size()) {
        const size_t count = corners.size();
        const Triangle ear{corners[(at + count - 1) % count], corners[at], corners[(at + 1) % count]};
        if (IsEar(ear, corners)) {
            if (Turn(ear[0], ear[1], ear[2]) > 0) triangles.push_back(ear);
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else if (++misses == count) {
            return {};
        }
    }
    return triangles;
}

}  // namespace vask
