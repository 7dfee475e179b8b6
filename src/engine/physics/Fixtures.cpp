/*
 * Turns a collider's shape into Box2D fixtures. `Build` picks a method by shape; each of them
 * works in the collider's own space, has `Place` carry its points into the body's space, and ends
 * in `Add`, which creates the fixture and collects it. Pieces too small for Box2D are dropped on
 * the way, so the result can be empty.
 */
#include "engine/physics/Fixtures.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Triangulate.h"
#include "engine/scene/SceneObject.h"

namespace vask {
namespace {

/// Box2D asserts on edges and polygons that are much finer than this.
constexpr float kSmallestFeature = 2 * b2_linearSlop;

/// A moving box would catch where two walls meet, so it rides on round corners that stand a little proud of its sides.
constexpr float kCornerRadius = 0.2f;
constexpr float kSideInset = 0.03f;

using Outline = std::vector<b2Vec2>;

bool AreTooClose(b2Vec2 a, b2Vec2 b) {
    return b2Distance(a, b) < kSmallestFeature;
}

/// Whether a convex outline is nowhere narrower than the smallest feature, roughly.
bool HasArea(const Outline& outline) {
    // For a thin triangle of length 10 and height h, twice the area is 10h and the perimeter about
    // 20, so it passes once h exceeds the smallest feature. Outlines of fewer than three points
    // have no area and fail, which keeps them from `b2PolygonShape::Set`.
    float twiceArea = 0;
    float perimeter = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const b2Vec2 next = outline[(i + 1) % outline.size()];
        twiceArea += b2Cross(outline[i] - outline[0], next - outline[0]);
        perimeter += b2Distance(outline[i], next);
    }
    return std::abs(twiceArea) > perimeter * kSmallestFeature / 2;
}

class FixtureBuilder {
public:
    FixtureBuilder(b2Body& body, Vec2 origin, const Collider& collider)
        : body_(body), origin_(origin), collider_(collider), pose_(collider.object().WorldPose()) {}

    std::vector<b2Fixture*> Build() {
        switch (collider_.shape) {
            case ColliderShape::Circle:
                AddCircle({0, 0}, collider_.radius);
                break;
            case ColliderShape::Box:
                AddBox();
                break;
            case ColliderShape::Polygon:
                AddPolygon();
                break;
            case ColliderShape::Chain:
                AddChain();
                break;
        }
        // Hands the list over, so a builder serves for one `Build`.
        return std::move(fixtures_);
    }

private:
    void AddCircle(Vec2 centre, float radius) {
        b2CircleShape circle;
        circle.m_p = Place(centre);
        // Box2D has no ellipses, so the larger scale wins: radius 0.5 at scale (2, -3) becomes
        // 1.5.
        circle.m_radius = radius * std::max(std::abs(pose_.scale.x), std::abs(pose_.scale.y));
        if (circle.m_radius >= kSmallestFeature) Add(circle);
    }

    void AddBox() {
        const auto [x, y] = collider_.size / 2;
        // Rounding is for boxes that move and get stopped; still and kinematic ones and triggers
        // keep their exact corners.
        if (body_.GetType() == b2_dynamicBody && !collider_.isTrigger) return AddRoundedBox(x, y);
        AddConvex({{-x, -y}, {x, -y}, {x, y}, {-x, y}});
    }

    void AddRoundedBox(float halfWidth, float halfHeight) {
        // A 1 by 1 box gets radius 0.2 and circle centres at 0.3, so the circles reach 0.5, while
        // the flat sides lie at 0.47. Halving the half sides keeps the circles of a small box from
        // overlapping each other.
        const float radius = std::min({kCornerRadius, halfWidth / 2, halfHeight / 2});
        const float u = halfWidth - radius;
        const float v = halfHeight - radius;
        for (const Vec2 corner : {Vec2{-u, -v}, {u, -v}, {u, v}, {-u, v}}) AddCircle(corner, radius);
        const float x = halfWidth - kSideInset;
        const float y = halfHeight - kSideInset;
        // Eight corners are as many as a Box2D polygon holds by default.
        AddConvex({{-u, -y}, {u, -y}, {x, -v}, {x, v}, {u, y}, {-u, y}, {-x, v}, {-x, -v}});
    }

    void AddPolygon() {
        const std::vector<Triangle> triangles = Triangulate(collider_.points);
        if (triangles.empty()) Report("a polygon needs three corners and must not cross itself");
        // After a failure there are no triangles, so the loop adds nothing. A mirroring scale may
        // turn a triangle's winding round, which does no harm, as `Set` works out the hull itself.
        for (const auto& [a, b, c] : triangles) AddConvex({a, b, c});
    }

    /// A Box2D chain slides smoothly but blocks from one side only, so there is one for each side.
    void AddChain() {
        if (collider_.points.size() < 2) return Report("a chain needs two points");
        // Near-equal neighbours are already gone when the points are counted, so a lower count
        // afterwards means that the end repeated the start. The points (0,0), (4,0), (4,4), (0,0)
        // shrink from four to three and become a loop; (0,0), (4,0), (0,0) leaves two, too few for
        // one, and stays open.
        Outline outline = PlaceAll(collider_.points);
        const size_t pointCount = outline.size();
        while (outline.size() > 2 && AreTooClose(outline.front(), outline.back())) outline.pop_back();
        if (outline.size() < 2) return;
        const bool isLoop = (collider_.isClosed || outline.size() < pointCount) && outline.size() > 2;
        AddOneSidedChain(outline, isLoop);
        std::reverse(outline.begin(), outline.end());
        AddOneSidedChain(outline, isLoop);
    }

    void AddOneSidedChain(const Outline& outline, bool isLoop) {
        const int count = static_cast<int>(outline.size());
        b2ChainShape chain;
        if (isLoop) {
            chain.CreateLoop(outline.data(), count);
        } else {
            // Folding back at each end makes it a cap that blocks from every direction.
            chain.CreateChain(outline.data(), count, outline[1], outline[count - 2]);
        }
        Add(chain);
    }

    void AddConvex(const std::vector<Vec2>& corners) {
        const Outline outline = PlaceAll(corners);
        if (!HasArea(outline)) return;
        b2PolygonShape polygon;
        polygon.Set(outline.data(), static_cast<int>(outline.size()));
        Add(polygon);
    }

    void Add(const b2Shape& shape) {
        b2FixtureDef definition;
        // Box2D clones the shape, so a local one will do.
        definition.shape = &shape;
        definition.density = 1;
        // Without friction a body keeps its speed along a wall while pressing against it.
        definition.friction = 0;
        definition.isSensor = collider_.isTrigger;
        fixtures_.push_back(body_.CreateFixture(&definition));
    }

    /// From the collider's own space into the body's.
    b2Vec2 Place(Vec2 point) const {
        // The offset is added before the pose, so it turns and scales with the object. Subtracting
        // the origin is enough to reach the body's space because bodies here never rotate.
        const Vec2 placed = pose_.ToWorld(point + collider_.offset) - origin_;
        return {placed.x, placed.y};
    }

    Outline PlaceAll(const std::vector<Vec2>& points) const {
        Outline outline;
        for (const Vec2 point : points) outline.push_back(Place(point));
        // Compares neighbours only; whether the last point meets the first is left to `AddChain`.
        outline.erase(std::unique(outline.begin(), outline.end(), AreTooClose), outline.end());
        return outline;
    }

    void Report(std::string_view problem) const { LogError("collider of {}: {}", collider_.object().Path(), problem); }

    b2Body& body_;
    Vec2 origin_;
    const Collider& collider_;
    Pose pose_;
    std::vector<b2Fixture*> fixtures_;
};

}  // namespace

std::vector<b2Fixture*> AddFixtures(b2Body& body, Vec2 origin, const Collider& collider) {
    return FixtureBuilder(body, origin, collider).Build();
}

}  // namespace vask
