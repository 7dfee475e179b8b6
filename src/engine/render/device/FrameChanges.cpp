#include "engine/render/device/FrameChanges.h"

#include <algorithm>

namespace vask {
namespace {

/// More pieces than this are drawn as one round them all.
constexpr size_t kMostAreas = 8;

/// Whether the solid fills that the frame begins with, the background and the bars round it, lie over every pixel.
/// They are few, so the screen is cut along all of their edges and each piece is looked up.
bool BeginsWithCover(const DrawTarget& target, const std::vector<DrawnThing>& frame) {
    const PixelRect all{0, 0, target.width, target.height};
    std::vector<PixelRect> fills;
    for (const DrawnThing& fill : frame) {
        if (fill.textureId != 0 || !fill.isSolid) break;
        fills.push_back(fill.visible().Intersection(all));
    }
    std::vector<int> columns{0, all.w};
    std::vector<int> rows{0, all.h};
    for (const PixelRect& fill : fills) {
        columns.insert(columns.end(), {fill.x, fill.x + fill.w});
        rows.insert(rows.end(), {fill.y, fill.y + fill.h});
    }
    for (std::vector<int>* edges : {&columns, &rows}) {
        std::ranges::sort(*edges);
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        for (size_t column = 0; column + 1 < columns.size(); ++column) {
            const PixelRect piece{columns[column], rows[row], columns[column + 1] - columns[column],
                                  rows[row + 1] - rows[row]};
            if (piece.isEmpty()) continue;
            const auto isUnder = [&](const PixelRect& fill) { return fill.Intersection(piece) == piece; };
            if (std::ranges::none_of(fills, isUnder)) return false;
        }
    }
    return true;
}

PixelRect Round(const std::vector<PixelRect>& areas) {
    PixelRect round = areas.front();
    for (const PixelRect& area : areas) {
        const int right = std::max(round.x + round.w, area.x + area.w);
        const int bottom = std::max(round.y + round.h, area.y + area.h);
        round.x = std::min(round.x, area.x);
        round.y = std::min(round.y, area.y);
        round.w = right - round.x;
        round.h = bottom - round.y;
    }
    return round;
}

}  // namespace

Redraw FrameChanges::Compare(const DrawTarget& target, std::vector<DrawnThing>& frame) {
    Redraw redraw = Differences(target, frame);
    target_ = target;
    std::swap(frame, shown_);  // The caller's vector is filled again for the next frame.
    return redraw;
}

void FrameChanges::Forget() {
    target_ = {};
    shown_.clear();
}

Redraw FrameChanges::Differences(const DrawTarget& target, const std::vector<DrawnThing>& frame) const {
    if (!target.pixels || target != target_ || frame.size() != shown_.size() || !BeginsWithCover(target, frame)) {
        return {};  // Whole.
    }
    Redraw redraw{.isWhole = false};
    int64_t size = 0;
    for (size_t index = 0; index < frame.size(); ++index) {
        const DrawnThing& now = frame[index];
        const DrawnThing& before = shown_[index];
        if (now == before) continue;
        // A turned picture reaches past its area.
        if (now.rotation != 0 || before.rotation != 0) return {};
        for (const PixelRect& area : {now.visible(), before.visible()}) {
            if (area.isEmpty()) continue;
            redraw.areas.push_back(area);
            size += int64_t{area.w} * area.h;
        }
    }
    // Drawing much of the screen in pieces gains nothing.
    if (2 * size > int64_t{target.width} * target.height) return {};
    if (redraw.areas.size() > kMostAreas) redraw.areas = {Round(redraw.areas)};
    return redraw;
}

}  // namespace vask
