#pragma once

#include <limits>
#include <span>
#include <vector>

#include "base/math/Vec2.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace vask {

/// The width or height of a box that sets its text no limit.
inline constexpr float kUnboundedText = std::numeric_limits<float>::max();

/// The height of a single line, in multiples of the font size.
inline constexpr float kLineHeight = 1.2f;

/// A text broken into lines. Positions are logical pixels from its top left, whatever the density of the display.
struct TextLayout {
    struct Glyph {
        Letter letter;
        Vec2 pen;  ///< The left end of its baseline.
    };

    std::vector<Glyph> glyphs;
    Vec2 size;
    float fontSize = 0;  ///< Below the style's size when the text was shrunk.
    int lineCount = 0;
    bool isOverflowing = false;  ///< Larger than its box, in spite of all that the style allows.
};

/// Wraps, shrinks and cuts the letters to fit a box, as far as the style allows.
TextLayout LayOutText(std::span<const Letter> letters, const TextStyle& style, Vec2 box);

/// The width of the letters set on one line.
float WidthOfLetters(std::span<const Letter> letters, float fontSize);

/// How far into the spare room of a box aligned text lies on each axis: 0, 0.5 or 1.
Vec2 AlignmentOf(const TextStyle& style);

}  // namespace vask
