/*
 * Answers which ground shows at a point, and turns the solid ground that shows into outlines. Both
 * work on layers ordered from bottom to top. The tracing samples them into one distance field, to
 * which solid layers add and from which the others cut, and hands the field to TraceContours.
 */
#include "engine/map/ground/GroundPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/map/shape/Contours.h"

namespace vask {
namespace {

constexpr float kTraceStep = 12;
constexpr float kTraceTolerance = 2;

}  // namespace

bool IsShowing(std::span<const GroundLayer> layers, size_t index, Vec2 point, float margin) {
    const auto distanceTo = [&](const GroundLayer& layer) {
        // Distances are exact only within the reach, so it goes one pixel past the margin they are
        // compared with.
        return layer.region.DistanceTo(point, std::abs(margin) + 1);
    };
    const auto covers = [&](const GroundLayer& layer) { return distanceTo(layer) < margin; };
    return distanceTo(layers[index]) <= -margin && std::ranges::none_of(layers.subspan(index + 1), covers);
}

std::vector<Shape> TraceSolidGround(std::span<const GroundLayer> layers, Vec2 mapSize) {
    const auto first = std::ranges::find_if(layers, [](const GroundLayer& layer) { return layer.look.isSolid; });
    if (first == layers.end()) return {};

    // Two samples beyond the map on every side, so that outlines close where nobody walks.
    const DistanceField::Grid grid{.origin = {-2 * kTraceStep, -2 * kTraceStep},
                                   .step = kTraceStep,
                                   .columns = static_cast<int>(mapSize.x / kTraceStep) + 6,
                                   .rows = static_cast<int>(mapSize.y / kTraceStep) + 6,
                                   .reach = kTraceStep};
    DistanceField solid(grid);
    // Layers below the first solid one have nothing to cut from. After it the order matters: a
    // bridge over water opens a way, water over a bridge closes it.
    for (const GroundLayer& layer : std::span(first, layers.end())) {
        if (layer.look.isSolid) {
            solid.Add({grid, layer.region});
        } else {
            solid.Subtract({grid, layer.region});
        }
    }
    return TraceContours(std::move(solid), kTraceTolerance);
}

}  // namespace vask
