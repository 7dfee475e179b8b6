#pragma once

#include "base/Fields.h"
#include "base/math/Color.h"

namespace vask {

/// The edge of a rounded rectangle, from the outside in. Lengths are in pixels.
struct FrameShape {
    float radius = 0;  ///< Half the shorter side or more makes a pill or a circle.
    float outline = 0;
    Color outlineColor = kBlack;
    float borderInset = 0;  ///< Between the outline and the border line.
    float border = 0;
    Color borderColor = kWhite;
    float shade = 0;      ///< The height of a darker lip along the bottom.
    float highlight = 0;  ///< The opacity of a gleam along the top.

    FIELDS(radius, outline, outlineColor, borderInset, border, borderColor, shade, highlight)
};

/// A rounded rectangle that a control draws as one of its parts.
struct FrameStyle : FrameShape {
    Color color = kClear;

    DERIVED_FIELDS(FrameShape, color)
};

}  // namespace vask
