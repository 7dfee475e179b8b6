#include "engine/ui/Fill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vask {
namespace {

/// A sector as whole quadrants, and a stair of thin strips for the quadrant in which it ends.
std::vector<Rect> SectorParts(const Rect& area, float amount, bool isClockwise) {
    const Vec2 half{area.w / 2 * (isClockwise ? 1.f : -1.f), area.h / 2};
    std::vector<Rect> parts;
    // Corners are given as in the first quadrant, in halves of the area: x to the right of the centre, y above it.
    const auto add = [&](int quadrant, Vec2 from, Vec2 to) {
        const auto place = [&](Vec2 corner) {
            for (int turn = 0; turn < quadrant; ++turn) corner = {corner.y, -corner.x};
            return area.centre() + Vec2{corner.x * half.x, -corner.y * half.y};
        };
        const Vec2 a = place(from);
        const Vec2 b = place(to);
        parts.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)});
    };

    const int whole = static_cast<int>(amount * 4);
    for (int quadrant = 0; quadrant < whole; ++quadrant) add(quadrant, {0, 0}, {1, 1});

    const float slope = std::tan((amount * 4 - static_cast<float>(whole)) * std::numbers::pi_v<float> / 2);
    const float strips = std::ceil(std::max(area.w, area.h) / 2);
    for (float strip = 0; strip < strips; ++strip) {
        const float reach = std::abs(slope) * (strip + 0.5f) / strips;
        if (reach >= 1) {
            add(whole, {0, strip / strips}, {1, 1});
            break;
        }
        add(whole, {0, strip / strips}, {reach, (strip + 1) / strips});
    }
    return parts;
}

}  // namespace

std::vector<Rect> FilledParts(const Rect& area, FillMethod method, float amount) {
    if (!(amount > 0)) return {};
    if (amount >= 1) return {area};
    const float width = area.w * amount;
    const float height = area.h * amount;
    switch (method) {
        case FillMethod::FromLeft:
            return {{area.x, area.y, width, area.h}};
        case FillMethod::FromRight:
            return {{area.x + area.w - width, area.y, width, area.h}};
        case FillMethod::FromBottom:
            return {{area.x, area.y + area.h - height, area.w, height}};
        case FillMethod::FromTop:
            return {{area.x, area.y, area.w, height}};
        case FillMethod::Clockwise:
        case FillMethod::Anticlockwise:
            break;
    }
    return SectorParts(area, amount, method == FillMethod::Clockwise);
}

}  // namespace vask
