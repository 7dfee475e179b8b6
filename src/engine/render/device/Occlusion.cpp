#include "engine/render/device/Occlusion.h"

#include <algorithm>
#include <cstdint>

namespace vask {
namespace {

/// A window's background and the panels on it: more costs time with every drawing and hides little more.
constexpr size_t kMostCovers = 4;
/// Smaller drawings are left whole unless they are hidden altogether: pieces of them would save less than they cost.
constexpr int64_t kWorthTrimming = int64_t{64} * 64;

int64_t AreaOf(const PixelRect& rect) {
    return int64_t{rect.w} * rect.h;
}

/// Appends what of `rect` lies outside `cover`: up to four bands, above, below, left and right. A cover that takes
/// only a little of it, a small part of a large drawing, leaves it whole. False when that would make more than `pieces`
/// holds, and then nothing is appended.
bool Subtract(const PixelRect& rect, const PixelRect& cover, Uncovered& pieces) {
    const PixelRect overlap = rect.Intersection(cover);
    if (overlap == rect) return true;
    const bool isLittle = AreaOf(overlap) < kWorthTrimming && AreaOf(overlap) * 4 < AreaOf(rect);
    if (overlap.isEmpty() || isLittle) {
        if (pieces.count == Uncovered::kMostPieces) return false;
        pieces.pieces[pieces.count++] = rect;
        return true;
    }
    const PixelRect bands[] = {
        {rect.x, rect.y, rect.w, overlap.y - rect.y},
        {rect.x, overlap.y + overlap.h, rect.w, rect.y + rect.h - (overlap.y + overlap.h)},
        {rect.x, overlap.y, overlap.x - rect.x, overlap.h},
        {overlap.x + overlap.w, overlap.y, rect.x + rect.w - (overlap.x + overlap.w), overlap.h},
    };
    const auto count = std::ranges::count_if(bands, [](const PixelRect& band) { return !band.isEmpty(); });
    if (pieces.count + count > Uncovered::kMostPieces) return false;
    for (const PixelRect& band : bands) {
        if (!band.isEmpty()) pieces.pieces[pieces.count++] = band;
    }
    return true;
}

/// The largest opaque rectangles drawn after the drawing in hand.
class Covers {
public:
    /// Takes away each cover in turn, the largest first, as long as what is left fits in a few pieces.
    Uncovered Trim(const PixelRect& rect) const {
        std::array<PixelRect, kMostCovers> largestFirst = covers_;
        std::sort(largestFirst.begin(), largestFirst.begin() + count_,
                  [](const auto& a, const auto& b) { return AreaOf(a) > AreaOf(b); });
        Uncovered left{.isWhole = false, .count = 1, .pieces = {rect}};
        for (const PixelRect& cover : std::span(largestFirst).first(count_)) {
            Uncovered next{.isWhole = false};
            bool fits = true;
            for (const PixelRect& piece : left.parts()) fits = fits && Subtract(piece, cover, next);
            if (fits) left = next;
        }
        return left;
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

Uncovered Uncover(const DrawnArea& drawing, const Covers& covers) {
    if (!drawing.isExact) return {};
    if (drawing.visible.isEmpty()) return {.isWhole = false};
    Uncovered left = covers.Trim(drawing.visible);
    if (left.isHidden()) return left;
    const bool isUntouched = left.count == 1 && left.pieces[0] == drawing.visible;
    if (isUntouched || AreaOf(drawing.visible) < kWorthTrimming) return {};
    return left;
}

}  // namespace

std::vector<Uncovered> FindUncovered(std::span<const DrawnArea> drawings) {
    std::vector<Uncovered> uncovered(drawings.size());
    Covers covers;
    for (size_t index = drawings.size(); index-- > 0;) {
        const DrawnArea& drawing = drawings[index];
        uncovered[index] = Uncover(drawing, covers);
        if (drawing.isOpaque && drawing.isExact && !uncovered[index].isHidden()) covers.Add(drawing.visible);
    }
    return uncovered;
}

}  // namespace vask
