#pragma once

#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/Service.h"
#include "engine/text/FontFace.h"

namespace vask {

/// The game's type: `fonts/main`, and `fonts/fallback` for each glyph that it lacks. They are opened on first use.
class Fonts : public Service<Fonts> {
public:
    struct GlyphImage {
        GlyphMask fill;
        GlyphMask outline;
    };

    /// Whether the character can be shown. One that cannot is drawn as the main font's box.
    bool HasGlyph(char32_t code);

    /// How far the character moves the pen, in multiples of the font size.
    float AdvanceOf(char32_t code);

    /// The character at a size and outline width in device pixels. It lasts until `TrimCache`.
    const GlyphImage& ImageOf(char32_t code, float pixelSize, float outline);

    /// Forgets all images once there are too many, as after the window was dragged through many sizes.
    void TrimCache();

private:
    /// Null for a control character, and when no font could be opened.
    FontFace* FaceOf(char32_t code);
    std::vector<FontFace>& faces();

    std::optional<std::vector<FontFace>> faces_;
    std::unordered_map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, float, float>, GlyphImage> images_;
};

}  // namespace vask
