#include "engine/render/device/Occlusion.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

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

/// The rectangle that two make together, if they make one: side by side or one over the other, touching or overlapping.
std::optional<PixelRect> Joined(const PixelRect& a, const PixelRect& b) {
    const auto span = [](int aStart, int aLength, int bStart, int bLength) -> std::optional<std::pair<int, int>> {
        if (aStart > bStart + bLength || bStart > aStart + aLength) return std::nullopt;
        const int start = std::min(aStart, bStart);
        return std::pair(start, std::max(aStart + aLength, bStart + bLength) - start);
    };
    if (a.y == b.y && a.h == b.h) {
        if (const auto across = span(a.x, a.w, b.x, b.w)) return PixelRect{across->first, a.y, across->second, a.h};
    }
    if (a.x == b.x && a.w == b.w) {
        if (const auto down = span(a.y, a.h, b.y, b.h)) return PixelRect{a.x, down->first, a.w, down->second};
    }
    if (a.Intersection(b) == b) return a;
    if (a.Intersection(b) == a) return b;
    return std::nullopt;
}

/// The largest opaque rectangles drawn after the drawing in hand.
class Covers {
public:
    /// Takes away each cover in turn, the largest first, as long as what is left fits in a few pieces.
    Uncovered Trim(const PixelRect& rect) const {
        // Sorted by insertion: there are a few at most.
        std::array<PixelRect, kMostCovers> largestFirst = covers_;
        for (size_t sorted = 1; sorted < count_; ++sorted) {
            for (size_t at = sorted; at > 0 && AreaOf(largestFirst[at - 1]) < AreaOf(largestFirst[at]); --at) {
                std::swap(largestFirst[at - 1], largestFirst[at]);
            }
        }
        Uncovered left{.isWhole = false, .count = 1, .pieces = {rect}};
        for (const PixelRect& cover : std::span(largestFirst).first(count_)) {
            Uncovered next{.isWhole = false};
            bool fits = true;
            for (const PixelRect& piece : left.parts()) fits = fits && Subtract(piece, cover, next);
            if (fits) left = next;
        }
        return left;
    }

    void Add(PixelRect rect) {
        // The ground is laid in squares, none of which hides much alone: side by side they make one cover.
        for (size_t index = 0; index < count_;) {
            if (const std::optional<PixelRect> joined = Joined(covers_[index], rect)) {
                rect = *joined;
                covers_[index] = covers_[--count_];
                index = 0;
            } else {
                ++index;
            }
        }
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
