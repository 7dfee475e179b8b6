/*
 * An axis-aligned rectangle of floats held as a plain value, whose far edges are worked out as x +
 * w and y + h wherever they are needed; nothing keeps w or h from being negative.
 */
#pragma once

#include "base/math/Vec2.h"

namespace vask {

/// An upright rectangle, given by its corner of least x and y and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    static constexpr Rect Around(Vec2 centre, Vec2 size) {
        return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
    }

    constexpr bool operator==(const Rect&) const = default;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr Vec2 size() const { return {w, h}; }
    constexpr Vec2 centre() const { return {x + w / 2, y + h / 2}; }

    constexpr bool IsEmpty() const { return w <= 0 || h <= 0; }
    // The near edges belong to the rectangle and the far ones do not, so of two rectangles side by
    // side only one claims a point on the shared edge.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }

    // A negative margin shrinks: at -3, a width of 4 becomes -2, which `IsEmpty` counts as empty.
    constexpr Rect Grown(float margin) const { return {x - margin, y - margin, w + 2 * margin, h + 2 * margin}; }

    /// What both cover; empty when they do not meet.
    constexpr Rect Intersection(const Rect& o) const {
        const float left = x > o.x ? x : o.x;
        const float top = y > o.y ? y : o.y;
        const float right = x + w < o.x + o.w ? x + w : o.x + o.w;
        const float bottom = y + h < o.y + o.h ? y + h : o.y + o.h;
        // Spans 0 to 4 and 6 to 9 give left 6 and right 4, so the width becomes 0 instead of -2.
        return {left, top, right > left ? right - left : 0, bottom > top ? bottom - top : 0};
    }
};

}  // namespace vask
