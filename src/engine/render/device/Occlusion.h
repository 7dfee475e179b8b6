#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"

namespace vask {

/// Where a drawing lands once clipped, and what it does to what lies under it there.
struct DrawnArea {
    PixelRect visible;
    bool isOpaque = false;  ///< Leaves nothing of what is under it in sight.
    bool isExact = true;    ///< False when it may reach past `visible`, as a turned picture does; never hidden then.
};

/// What of a drawing is left in sight: all of it, nothing, or a few rectangles of it.
struct Uncovered {
    static constexpr size_t kMostPieces = 8;

    bool isWhole = true;
    size_t count = 0;  ///< Of `pieces`, when not whole.
    std::array<PixelRect, kMostPieces> pieces{};

    bool isHidden() const { return !isWhole && count == 0; }
    std::span<const PixelRect> parts() const { return {pieces.data(), count}; }
};

/// For drawings made in this order, what of each the later opaque ones leave in sight. Windows stack over the field
/// and over each other, each over most of the one below; so the field and the lower windows need be drawn only round
/// their edges, and each dimming only where no window lies over it. It weighs only the largest few opaque drawings,
/// the backgrounds of windows, and trims only drawings large enough to be worth drawing in pieces.
std::vector<Uncovered> FindUncovered(std::span<const DrawnArea> drawings);

}  // namespace vask
