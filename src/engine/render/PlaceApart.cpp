#include "engine/render/PlaceApart.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace vask {
namespace {

constexpr float kAside = 0.25f;  ///< Of the box's width, which keeps its middle over a narrow owner.

/// Where a box may go, the nearest first: up by half a line and by a line with the gap, and aside.
void AddNearbyMoves(const Rect& box, float gap, std::vector<Vec2>& moves) {
    const float up = box.h + gap;
    const float aside = box.w * kAside;
    for (const Vec2 move : {Vec2{0, 0}, Vec2{0, up / 2}, Vec2{-aside, 0}, Vec2{aside, 0}, Vec2{0, up},
                            Vec2{-aside, up / 2}, Vec2{aside, up / 2}, Vec2{-aside, up}, Vec2{aside, up}}) {
        moves.push_back(move);
    }
}

/// Down out of the blocked parts that it lies under, and any that it meets on the way, if that is within its drop.
std::optional<Vec2> DropClear(const Rect& box, float drop, std::span<const Rect> blocked, float gap) {
    Rect moved = box;
    // Each round ends below a part that was in the way, so there are no more rounds than parts.
    for (size_t round = 0; round <= blocked.size(); ++round) {
        float bottom = moved.max().y;
        for (const Rect& part : blocked) {
            if (moved.Overlaps(part)) bottom = std::min(bottom, part.y - gap);
        }
        if (bottom >= moved.max().y) break;
        moved.y = bottom - moved.h;
    }
    const float down = box.y - moved.y;
    if (down <= 0 || down > drop) return std::nullopt;
    return Vec2{0, -down};
}

}  // namespace

std::vector<std::optional<Vec2>> PlaceApart(std::span<const Claim> claims, std::span<const Rect> blocked, float gap) {
    std::vector<size_t> order(claims.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return std::tuple(-claims[a].precedence, claims[a].remoteness, a) <
               std::tuple(-claims[b].precedence, claims[b].remoteness, b);
    });

    std::vector<std::optional<Vec2>> moves(claims.size());
    std::vector<Rect> taken;
    taken.reserve(claims.size());
    std::vector<Vec2> tries;
    const auto isFree = [&](const Rect& box) {
        const Rect spaced = box.Grown(gap / 2);
        const auto hits = [&](const Rect& other) { return spaced.Overlaps(other); };
        return std::ranges::none_of(taken, hits) && std::ranges::none_of(blocked, hits);
    };
    for (const size_t index : order) {
        const Claim& claim = claims[index];
        tries.clear();
        if (const std::optional<Vec2> out = DropClear(claim.box, claim.drop, blocked, gap)) tries.push_back(*out);
        AddNearbyMoves(claim.box, gap, tries);
        if (const auto kept = claim.last ? std::ranges::find(tries, *claim.last) : tries.end(); kept != tries.end()) {
            std::rotate(tries.begin(), kept, kept + 1);
        }
        for (const Vec2 move : tries) {
            Rect box = claim.box;
            box.x += move.x;
            box.y += move.y;
            if (!isFree(box)) continue;
            moves[index] = move;
            taken.push_back(box.Grown(gap / 2));
            break;
        }
    }
    return moves;
}

}  // namespace vask
