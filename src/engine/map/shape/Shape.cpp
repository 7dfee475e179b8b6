/*
 * Builds outlines and measures how far a point lies from them. Ellipses and smoothed curves become
 * straight pieces, so that distances need only segments. The side comes from counting the
 * outline's crossings to the left of the point, and a region combines such distances by minimum
 * and maximum.
 */
#include "engine/map/shape/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vask {
namespace {

constexpr float kFarAway = Shape::kFarAway;
constexpr float kCurveStep = 13;  ///< Length of the straight pieces that stand for a curve.
constexpr int kLeastCurvePieces = 6;

/// The point at `t` of the cubic that leaves `from` and reaches `to` with the given velocities.
Vec2 Hermite(Vec2 from, Vec2 leaving, Vec2 to, Vec2 arriving, float t) {
    const float s = 1 - t;
    // Halfway, with `t` at 0.5, this is the midpoint plus an eighth of the difference between the
    // two velocities.
    return from * (s * s * (1 + 2 * t)) + to * (t * t * (1 + 2 * s)) + leaving * (s * s * t) - arriving * (t * t * s);
}

/// The direction in which a curve passes through one of a shape's points.
Vec2 HeadingAt(const Shape& shape, size_t index) {
    const size_t last = shape.points.size() - 1;
    // An open end stands in for its own missing neighbour, so one of the two differences is zero
    // there.
    const size_t before = index > 0 ? index - 1 : (shape.isClosed ? last : 0);
    const size_t after = index < last ? index + 1 : (shape.isClosed ? 0 : last);
    const Vec2 here = shape.points[index];
    return ((here - shape.points[before]).Normalized() + (shape.points[after] - here).Normalized()).Normalized();
}

float NearestOf(const std::vector<Shape>& shapes, Vec2 point, float reach) {
    float nearest = kFarAway;
    for (const Shape& shape : shapes) nearest = std::min(nearest, shape.DistanceTo(point, reach));
    return nearest;
}

}  // namespace

Shape Shape::Box(Rect box) {
    const float right = box.x + box.w;
    const float bottom = box.y + box.h;
    return {.points = {{box.x, box.y}, {right, box.y}, {right, bottom}, {box.x, bottom}}, .isClosed = true};
}

Shape Shape::Ellipse(Rect box) {
    // The gap between an arc and its chord stays the same when the corners grow with the root of the size.
    const int corners = 4 * std::max(3, static_cast<int>(0.8f * std::sqrt(std::max(box.w, box.h))));
    // A box 100 wide and no taller gets 32 corners. A multiple of four puts one at the middle of
    // each side, so that the outline touches its box.
    Shape ellipse{.isClosed = true};
    for (int i = 0; i < corners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / corners;
        ellipse.points.push_back(
            {box.x + box.w * (1 + std::cos(angle)) / 2, box.y + box.h * (1 + std::sin(angle)) / 2});
    }
    return ellipse;
}

Shape Shape::Smoothed() const {
    if (points.size() < 3) return *this;
    Shape curve{.isClosed = isClosed, .width = width};
    // A closed shape has one more span, from the last point back to the first. Each span leaves
    // out its end, which is where the next one starts, so that no joint comes twice.
    for (size_t i = 0; i < points.size() - (isClosed ? 0 : 1); ++i) {
        const size_t next = (i + 1) % points.size();
        const float length = Distance(points[i], points[next]);
        const Vec2 leaving = HeadingAt(*this, i) * length;
        const Vec2 arriving = HeadingAt(*this, next) * length;
        // A span of 130 gets 10 pieces; one of 40 would get 3 and is raised to 6.
        const int pieces = std::max(kLeastCurvePieces, static_cast<int>(length / kCurveStep));
        for (int piece = 0; piece < pieces; ++piece) {
            curve.points.push_back(Hermite(points[i], leaving, points[next], arriving, 1.0f * piece / pieces));
        }
    }
    if (!isClosed) curve.points.push_back(points.back());
    return curve;
}

Rect Shape::Bounds() const {
    if (points.empty()) return {};
    Vec2 least = points.front();
    Vec2 most = least;
    for (const Vec2 point : points) {
        least = {std::min(least.x, point.x), std::min(least.y, point.y)};
        most = {std::max(most.x, point.x), std::max(most.y, point.y)};
    }
    return {least.x, least.y, most.x - least.x, most.y - least.y};
}

float Shape::DistanceTo(Vec2 point, float reach) const {
    const float top = point.y - reach - width / 2;
    const float bottom = point.y + reach + width / 2;
    float squared = kFarAway * kFarAway;
    bool isInside = false;
    ForEachSegment([&](Vec2 from, Vec2 to) {
        // Segments too far above or below are passed over. None of them can cross the point's own
        // level, so the count of crossings stays right.
        if (std::max(from.y, to.y) < top || std::min(from.y, to.y) > bottom) return;
        squared = std::min(squared, SquaredDistanceToSegment(point, from, to));
        if (float x; isClosed && CrossesLevel(from, to, point.y, x) && x < point.x) isInside = !isInside;
    });
    return (isInside ? -1 : 1) * std::sqrt(squared) - width / 2;
}

float Region::DistanceTo(Vec2 point, float reach) const {
    // With no holes the second term is -kFarAway and leaves the first as it is. A point 20 deep in
    // a shape and 5 away from a hole gives max(-20, -5) = -5; one 5 deep in the hole gives 5,
    // which is outside.
    return std::max(shapes.empty() ? -kFarAway : NearestOf(shapes, point, reach), -NearestOf(holes, point, reach));
}

}  // namespace vask
