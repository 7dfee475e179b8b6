#pragma once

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

/// For drawings made in this order, which of them later opaque ones cover altogether. Windows stack over the field
/// and over each other, each over the whole of the one below; so the field and the lower windows need not be drawn.
/// It weighs only the largest few opaque drawings, the backgrounds of windows, and never a drawing that is only
/// partly covered.
std::vector<bool> FindHidden(std::span<const DrawnArea> drawings);

}  // namespace vask
