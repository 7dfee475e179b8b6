/*
 * Reduces a collider to world-space points joined by segments, with a radius around them, and
 * tells whether that shape comes within a given distance of a point. A circle becomes one point,
 * and other shapes a run of corners. Touches measures against the segments first and falls back on
 * an inside test for filled shapes.
 */
#include "playtest/audit/maps/Footprint.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Without this, a segment of no length would divide zero by zero below.
    if (along == Vec2{}) return Distance(point, from);
    return Distance(point, from + along * std::clamp(Dot(point - from, along) / Dot(along, along), 0.0f, 1.0f));
}

bool CrossesRayFrom(Vec2 point, Vec2 from, Vec2 to) {
    // An end level with the point counts as not above it, so a corner shared by two edges is not
    // counted twice. Level edges also leave here, before the division by their height.
    if ((from.y > point.y) == (to.y > point.y)) return false;
    return point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
}

}  // namespace

Footprint Footprint::Of(const Collider& collider) {
    const Pose pose = collider.object().WorldPose();
    if (collider.shape == ColliderShape::Circle) {
        // Under uneven scale a circle stays a circle of the larger size: scale (-2, 1) turns
        // radius 0.5 into 1.
        const float scale = std::max(std::abs(pose.scale.x), std::abs(pose.scale.y));
        return Disc(pose.ToWorld(collider.offset), collider.radius * scale);
    }

    Footprint print{.outline = collider.points, .isFilled = collider.shape != ColliderShape::Chain};
    if (collider.shape == ColliderShape::Box) {
        const Vec2 half = collider.size / 2;
        print.outline = {{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}};
    }
    for (Vec2& point : print.outline) point = pose.ToWorld(point + collider.offset);
    // Repeating the first corner lets loops over neighbouring pairs cover the closing edge too.
    if (!print.outline.empty() && (print.isFilled || collider.isClosed)) print.outline.push_back(print.outline.front());
    return print;
}

bool Footprint::Touches(Vec2 centre, float reach) const {
    if (outline.size() == 1) return Distance(centre, outline.front()) < radius + reach;
    bool isWithin = false;
    for (size_t i = 1; i < outline.size(); ++i) {
        if (DistanceToSegment(centre, outline[i - 1], outline[i]) < radius + reach) return true;
        isWithin ^= CrossesRayFrom(centre, outline[i - 1], outline[i]);
    }
    // An odd number of crossings means inside. Chains are not filled, so even a closed one is
    // touched only near its line.
    return isFilled && isWithin;
}

std::vector<Footprint> Footprint::Strokes() const {
    if (outline.size() == 1) return {*this};
    std::vector<Footprint> strokes;
    // The strokes are not filled, so together they cover the edge of a filled shape but not its
    // inside.
    for (size_t i = 1; i < outline.size(); ++i) strokes.push_back({{outline[i - 1], outline[i]}, radius});
    return strokes;
}

}  // namespace vask
