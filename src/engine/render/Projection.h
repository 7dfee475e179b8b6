#pragma once

#include "base/math/Rect.h"
#include "base/math/Vec2.h"

namespace vask {

/// Maps between the world (units, y up) and the logical screen (pixels, y down) for one position of the camera.
class Projection {
public:
    /// `centre` is moved onto a whole display pixel, so that all that stands still scrolls as one.
    Projection(Vec2 centre, float zoom, float pixelScale);

    float zoom() const { return zoom_; }
    float pixelsPerUnit() const;

    Vec2 ToScreen(Vec2 world) const;
    Rect ToScreen(const Rect& world) const;
    Vec2 ToWorld(Vec2 screen) const;

    /// The part of the world that is on screen.
    Rect VisibleArea() const;

private:
    float zoom_;
    Vec2 origin_;  ///< Where the world's origin is on screen.
};

}  // namespace vask
