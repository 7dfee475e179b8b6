#include "engine/render/LiftsApart.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace vask {

std::vector<float> LiftsApart(std::span<const Rect> boxes, float gap) {
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return std::tie(boxes[a].y, boxes[a].x, a) < std::tie(boxes[b].y, boxes[b].x, b);
    });

    std::vector<float> lifts(boxes.size(), 0.f);
    std::vector<Rect> placed;
    placed.reserve(boxes.size());
    for (const size_t index : order) {
        Rect box = boxes[index];
        // Each climb ends above a box that was in the way, so the search ends once none is left.
        for (bool climbed = true; climbed;) {
            climbed = false;
            for (const Rect& other : placed) {
                if (!box.Overlaps(other)) continue;
                box.y = other.max().y + gap;
                climbed = true;
            }
        }
        lifts[index] = box.y - boxes[index].y;
        placed.push_back(box);
    }
    return lifts;
}

}  // namespace vask
