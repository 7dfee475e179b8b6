#pragma once

#include <vector>

#include "base/Fields.h"
#include "base/math/Rect.h"

namespace vask {

/// The way an image is uncovered as its fill amount grows. The round ones start at twelve o'clock.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

constexpr auto EnumNames(FillMethod) {
    return Names("fromLeft", "fromRight", "fromBottom", "fromTop", "clockwise", "anticlockwise");
}

/// Rectangles that together cover the share `amount` of `area`, without overlapping.
std::vector<Rect> FilledParts(const Rect& area, FillMethod method, float amount);

}  // namespace vask
