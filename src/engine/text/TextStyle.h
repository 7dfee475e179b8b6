#pragma once

#include "base/Fields.h"
#include "base/math/Color.h"

namespace vask {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

constexpr auto EnumNames(TextAlign) {
    return Names("left", "center", "right");
}

constexpr auto EnumNames(TextVerticalAlign) {
    return Names("top", "middle", "bottom");
}

/// How a text is set. Lengths are logical pixels.
struct TextStyle {
    float size = 28;    ///< Height of a full-width character.
    float minSize = 0;  ///< The text shrinks down to this size to fit its box; 0: it never shrinks.
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    float lineSpacing = 1.3f;  ///< From one line to the next, in multiples of the size.
    float outline = 3;         ///< Reaches beyond the measured size.
    Color outlineColor = Color::FromRgb(0x2b1d33);
    bool isWrapped = true;
    bool hasEllipsis = false;  ///< What still does not fit is cut off and ends in "…".

    bool operator==(const TextStyle&) const = default;

    FIELDS(size, minSize, align, verticalAlign, lineSpacing, outline, outlineColor, isWrapped, hasEllipsis)
};

}  // namespace vask
