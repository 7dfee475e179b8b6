#include "engine/render/device/FrameChanges.h"

#include <algorithm>

namespace vask {
namespace {

/// More pieces than this are drawn as one round them all.
constexpr size_t kMostAreas = 8;

/// Whether the solid fills that the frame begins with, the background and the bars round it, lie over every pixel.
bool BeginsWithCover(const DrawTarget& target, const std::vector<DrawnThing>& frame) {
    const PixelRect all{0, 0, target.width, target.height};
    int64_t covered = 0;
    for (size_t index = 0; index < frame.size(); ++index) {
        const DrawnThing& fill = frame[index];
        if (fill.textureId != 0 || !fill.isSolid) break;
        const PixelRect area = fill.visible().Intersection(all);
        for (size_t before = 0; before < index; ++before) {
            // Counted twice otherwise. Such a frame is simply drawn whole.
            if (!area.Intersection(frame[before].visible()).isEmpty()) return false;
        }
        covered += int64_t{area.w} * area.h;
    }
    return covered == int64_t{all.w} * all.h;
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
