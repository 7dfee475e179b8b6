#pragma once

#include <cstdint>
#include <vector>

#include "base/math/Rect.h"
#include "playtest/audit/maps/Footprint.h"

namespace vask {

/// A grid over a map, on which the places that the hero can walk to are flooded.
class FloorPlan {
public:
    /// A little more than his own, so that a gap he could only squeeze through counts as shut.
    static constexpr float kHeroRadius = 0.65f;

    explicit FloorPlan(Rect area);

    /// All blocking comes before the first flood.
    void Block(const Footprint& obstacle);
    void FloodFrom(Vec2 start);

    /// Whether the hero can get near enough to touch it.
    bool Reaches(const Footprint& target) const;
    bool Reaches(Vec2 place) const;

private:
    enum class Cell : uint8_t { Free, Blocked, Reached };

    /// The cells whose middles are within `reach` of it.
    std::vector<int> CellsNear(const Footprint& print, float reach) const;

    Vec2 origin_;
    int columns_;
    int rows_;
    std::vector<Cell> cells_;
};

}  // namespace vask
