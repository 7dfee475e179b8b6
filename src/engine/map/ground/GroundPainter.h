#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/map/ground/Brush.h"
#include "engine/map/ground/GroundPlan.h"

namespace vask {

/// Paints any piece of a map's ground. A pixel comes out the same whichever piece it is painted in.
class GroundPainter {
public:
    /// The corner and the sides of a piece are multiples of this.
    static constexpr int kGrain = 4;

    explicit GroundPainter(const GroundPlan& plan) : plan_(plan) {}

    /// An opaque picture of a piece of the map, which lies right of and below the map's corner.
    Bitmap Paint(PixelRect area);

private:
    void PaintLayer(Brush& brush, const Rect& area, size_t index);
    void PaintDecor(Brush& brush, const Rect& area, size_t index);
    void PaintShadows(Brush& brush, const Rect& area) const;
    const Bitmap& PixelsOf(const Sprite& sprite);

    const GroundPlan& plan_;
    std::map<std::pair<std::string, int>, Bitmap> pixels_;  ///< By path and frame.
};

}  // namespace vask
