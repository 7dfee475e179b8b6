#pragma once

#include <cstdint>
#include <vector>

#include "base/math/Vec2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/device/Repaint.h"

namespace vask {

/// One thing that a frame draws, by what decides its pixels. A picture is known by its texture's number, which no
/// other picture ever has, and whose pixels never change.
struct DrawnThing {
    PixelRect clip;
    PixelRect area;
    Pixel color;
    uint64_t textureId = 0;  ///< 0 for a fill.
    Recipe recipe;
    float rotation = 0;
    Vec2 origin;
    bool isSolid = false;

    PixelRect visible() const { return area.Intersection(clip); }
    bool operator==(const DrawnThing&) const = default;
};

/// The pixels that a frame is drawn on, which keep what was drawn on them until it is drawn over.
struct DrawTarget {
    const void* pixels = nullptr;
    int width = 0;
    int height = 0;

    bool operator==(const DrawTarget&) const = default;
};

/// Where a frame must be drawn for the pixels to show it: everywhere, or only in a few rectangles, or nowhere.
struct Redraw {
    bool isWhole = true;
    std::vector<PixelRect> areas;  ///< When not whole.

    bool isNothing() const { return !isWhole && areas.empty(); }
};

/// Remembers what the last frame drew, to find where the next one differs. Under a window that has stopped the game
/// only a few things still move, and the rest of the screen need not be drawn again. Outside the places where some
/// drawing of one frame is not that of the other, every pixel is made by the same drawings in the same order, and so
/// comes out as it was; inside them, a frame that paints over all of its pixels first leaves what it would anywhere.
class FrameChanges {
public:
    /// Where `frame` must be drawn on `target` for it to show that. `frame` is remembered as what it shows from then.
    Redraw Compare(const DrawTarget& target, std::vector<DrawnThing>& frame);
    /// For pixels that were drawn on by other means, or may have been lost.
    void Forget();

private:
    Redraw Differences(const DrawTarget& target, const std::vector<DrawnThing>& frame) const;

    DrawTarget target_;
    std::vector<DrawnThing> shown_;
};

}  // namespace vask
