/*
 * Finds a way for a round figure from one point to another and returns the corners at which it
 * turns. A straight line is tried first; failing that, an A* search spreads over a grid laid from
 * the start, testing each cell against the physics when it is first reached. The cells found are
 * traced back to the start and thinned out by the same sight test.
 */
#include "playtest/walk/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/CameraBounds.h"
#include "engine/scene/Stage.h"
#include "world/exits/MapExit.h"

namespace vask {
namespace {

constexpr float kCellSize = 0.5f;

using Cell = std::pair<int, int>;  ///< Counted from the start.

/// An A* search on a grid, which asks the physics about each cell as it comes to it.
class Search {
public:
    explicit Search(const PathQuery& query) : query_(query) {
        if (const CameraBounds* bounds = FindFirst<CameraBounds>()) area_ = bounds->area;
        for (const Vec2 end : {query.from, query.to}) {
            for (const Collider* collider : Physics::Get().Overlapping(end, query.radius)) {
                if (collider->isTrigger) allowedExits_.push_back(collider);
            }
        }
    }

    std::optional<std::vector<Vec2>> Run() {
        // Half the reach short of the goal leaves the walker some slack: with a reach of 0.5 this
        // point lies 0.25 from `to`.
        const Vec2 nearEnough = MoveTowards(query_.to, query_.from, query_.reach / 2);
        if (IsInSight(query_.from, nearEnough)) return std::vector{nearEnough};

        nodes_[kStart] = {.cost = 0};
        open_.emplace(0, kStart);
        while (!open_.empty()) {
            const Cell cell = open_.top().second;
            open_.pop();
            // When the start itself is within reach but the straight line is blocked, the result
            // is an empty path, which is not the same as no path.
            if (Distance(PlaceOf(cell), query_.to) <= query_.reach) return Straighten(TraceBack(cell));
            // A cell is queued again whenever a cheaper way to it turns up, so later copies of one
            // already expanded are dropped here.
            if (!std::exchange(nodes_[cell].isClosed, true)) Expand(cell);
        }
        return {};
    }

private:
    static constexpr Cell kStart{0, 0};

    struct Node {
        float cost = INFINITY;
        Cell previous;
        bool isClosed = false;
    };
    using Candidate = std::pair<float, Cell>;

    Vec2 PlaceOf(Cell cell) const {
        return query_.from + Vec2{static_cast<float>(cell.first), static_cast<float>(cell.second)} * kCellSize;
    }

    // Solid colliders that belong to a Body are ignored, so a path may lead through them. Of the
    // triggers only map exits block, save those touching either end.
    bool Blocks(const Collider* collider) const {
        if (!collider->isTrigger) return !collider->object().GetInParents<Body>();
        return collider->object().Get<MapExit>() && std::ranges::count(allowedExits_, collider) == 0;
    }

    bool IsFree(Vec2 place) const {
        const auto blocks = [this](const Collider* collider) { return Blocks(collider); };
        return area_.Contains(place) &&
               std::ranges::none_of(Physics::Get().OverlappingAgain(place, query_.radius), blocks);
    }

    // Tests a point every quarter unit, but not `from` itself, so a figure already touching a wall
    // can still set off.
    bool IsInSight(Vec2 from, Vec2 to) const {
        while (from != to) {
            from = MoveTowards(from, to, kCellSize / 2);
            if (!IsFree(from)) return false;
        }
        return true;
    }

    void Expand(Cell cell) {
        const float costSoFar = nodes_[cell].cost;
        for (const int dy : {-1, 0, 1}) {
            for (const int dx : {-1, 0, 1}) {
                const Cell next{cell.first + dx, cell.second + dy};
                const Vec2 place = PlaceOf(next);
                const auto [entry, isNew] = nodes_.try_emplace(next);
                Node& node = entry->second;
                // `isClosed` marks blocked cells as well as expanded ones, so the physics is asked
                // once for each cell.
                if (isNew) node.isClosed = !IsFree(place);

                const float cost = costSoFar + Distance(PlaceOf(cell), place);
                if (node.isClosed || cost >= node.cost) continue;
                node = {cost, cell};
                // The straight distance left is added to the cost. With the goal 3 to the right,
                // the right neighbour ranks 0.5 + 2.5 = 3, ahead of the upper one at about 3.54.
                open_.emplace(cost + Distance(place, query_.to), next);
            }
        }
    }

    std::vector<Vec2> TraceBack(Cell end) const {
        std::vector<Vec2> places;
        for (Cell cell = end; cell != kStart; cell = nodes_.at(cell).previous) places.push_back(PlaceOf(cell));
        std::ranges::reverse(places);
        return places;
    }

    /// Keeps only the places at which the way has to turn.
    std::vector<Vec2> Straighten(const std::vector<Vec2>& places) const {
        std::vector<Vec2> corners;
        for (size_t i = 0; i < places.size(); ++i) {
            const Vec2 last = corners.empty() ? query_.from : corners.back();
            // A place is kept when the one after it is out of sight of the last corner; the final
            // place is kept regardless. If the start sees A and B but not C, and B sees D, then A,
            // B, C, D become B, D.
            if (i + 1 == places.size() || !IsInSight(last, places[i + 1])) corners.push_back(places[i]);
        }
        return corners;
    }

    PathQuery query_;
    Rect area_;
    std::vector<const Collider*> allowedExits_;
    std::map<Cell, Node> nodes_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open_;
};

}  // namespace

std::optional<std::vector<Vec2>> FindPath(const PathQuery& query) {
    return Search(query).Run();
}

}  // namespace vask
