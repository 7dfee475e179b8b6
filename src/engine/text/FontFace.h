#pragma once

#include <memory>
#include <string>

#include "base/Result.h"
#include "engine/system/MappedFile.h"
#include "engine/text/GlyphMask.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library's own name for its type.

namespace vask {

/// One open font file.
class FontFace {
public:
    static Result<FontFace> Open(const std::string& file);

    bool HasGlyph(char32_t code) const;

    /// How far the glyph moves the pen, in multiples of the font size.
    float AdvanceOf(char32_t code);

    GlyphMask Rasterise(char32_t code, float pixelSize);

private:
    struct Closer {
        void operator()(_TTF_Font* font) const;
    };

    void Resize(float pixelSize);

    MappedFile file_;  ///< Seeking and reading for each glyph takes longer than drawing it.
    std::unique_ptr<_TTF_Font, Closer> font_;
    float pixelSize_ = 0;
};

}  // namespace vask
