#include "engine/render/device/Occlusion.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vask {
namespace {

/// A window's background and the panels on it: more costs time with every drawing and hides little more.
constexpr size_t kMostCovers = 4;

int64_t AreaOf(const PixelRect& rect) {
    return int64_t{rect.w} * rect.h;
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

/// The largest opaque rectangles drawn after the drawing in hand.
class Covers {
public:
    bool Hide(const PixelRect& rect) const {
        return std::any_of(covers_.begin(), covers_.begin() + count_,
                           [&](const PixelRect& cover) { return Contains(cover, rect); });
    }

    void Add(const PixelRect& rect) {
        if (count_ < kMostCovers) {
            covers_[count_++] = rect;
            return;
        }
        PixelRect* smallest = std::min_element(covers_.begin(), covers_.end(),
                                               [](const auto& a, const auto& b) { return AreaOf(a) < AreaOf(b); });
        if (AreaOf(*smallest) < AreaOf(rect)) *smallest = rect;
    }

private:
    std::array<PixelRect, kMostCovers> covers_{};
    size_t count_ = 0;
};

}  // namespace

std::vector<bool> FindHidden(std::span<const DrawnArea> drawings) {
    std::vector<bool> hidden(drawings.size(), false);
    Covers covers;
    for (size_t index = drawings.size(); index-- > 0;) {
        const DrawnArea& drawing = drawings[index];
        if (drawing.visible.isEmpty()) {
            hidden[index] = drawing.isExact;
            continue;
        }
        if (drawing.isExact && covers.Hide(drawing.visible)) {
            hidden[index] = true;
        } else if (drawing.isOpaque && drawing.isExact) {
            covers.Add(drawing.visible);
        }
    }
    return hidden;
}

}  // namespace vask
