#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "base/math/Vec2.h"

namespace vask {

class Walker;

/// The walkers of a crowd by squares of the map, gathered afresh each frame, so that each looks only at those near it
/// rather than at every one of a crowd of hundreds.
class Neighbours {
public:
    /// Does nothing if it has gathered them in this frame already.
    void Gather(int64_t frame, std::span<Walker* const> crowd);
    /// To be told whenever a walker leaves the crowd, which it may no longer show.
    void Forget();

    /// Those that stood within `reach` of the point, as gathered, or not much further.
    template <class Visit>
    void ForEachNear(Vec2 point, float reach, Visit&& visit) const {
        const int cells = static_cast<int>(reach / kCell) + 1;
        const Cell middle = CellOf(point);
        for (int dy = -cells; dy <= cells; ++dy) {
            for (int dx = -cells; dx <= cells; ++dx) {
                const auto found = cells_.find(KeyOf({middle.x + dx, middle.y + dy}));
                if (found == cells_.end()) continue;
                for (const Walker* walker : found->second) visit(*walker);
            }
        }
    }

    /// The largest room of those gathered.
    float widest() const { return widest_; }

private:
    static constexpr float kCell = 4;  ///< Units: the room of two monsters of the usual size.

    struct Cell {
        int x;
        int y;
    };

    static Cell CellOf(Vec2 point);
    static uint64_t KeyOf(Cell cell);

    int64_t frame_ = -1;
    float widest_ = 0;
    std::unordered_map<uint64_t, std::vector<const Walker*>> cells_;
};

}  // namespace vask
