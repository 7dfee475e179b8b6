#include "engine/text/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace vask {
namespace {

/// The library gives whole pixels, so advances are taken at a size where those are fine enough.
constexpr int kMeasuringSize = 1000;
/// It also takes whole points only. At a quarter of the usual 72 dots an inch, a point is a quarter of a pixel.
constexpr int kPointsPerPixel = 4;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

/// The smallest rectangle around the pixels of a 32-bit surface that are not clear, as a mask.
GlyphMask MaskOf(const SDL_Surface& surface) {
    const auto alphaAt = [&](int x, int y) {
        return static_cast<uint8_t>(static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24);
    };
    int left = surface.w, top = surface.h, right = 0, bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};

    GlyphMask mask{left, top, right - left, bottom - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) mask.coverage.push_back(alphaAt(x, y));
    }
    return mask;
}

}  // namespace

Result<FontFace> FontFace::Open(const std::string& file) {
    Result<MappedFile> mapped = MappedFile::Open(file);
    if (!mapped) return mapped.error();
    if (TTF_Init() != 0) return Fail("{}: {}", file, TTF_GetError());
    FontFace face;
    face.file_ = std::move(*mapped);
    SDL_RWops* stream = SDL_RWFromConstMem(face.file_.data(), static_cast<int>(face.file_.size()));
    face.font_.reset(TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize));
    if (!face.font_) {
        const Error error = Fail("{}: {}", file, TTF_GetError());
        TTF_Quit();
        return error;
    }
    TTF_SetFontHinting(face.font_.get(), TTF_HINTING_NONE);
    return face;
}

void FontFace::Closer::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
    TTF_Quit();  // Counted against the `TTF_Init` of each face.
}

bool FontFace::HasGlyph(char32_t code) const {
    return TTF_GlyphIsProvided32(font_.get(), code) != 0;
}

float FontFace::AdvanceOf(char32_t code) {
    Resize(kMeasuringSize);
    int advance = 0;
    TTF_GlyphMetrics32(font_.get(), code, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
}

GlyphMask FontFace::Rasterise(char32_t code, float pixelSize) {
    Resize(pixelSize);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(font_.get(), code, &minX, nullptr, nullptr, &maxY, nullptr);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_.get(), code, {255, 255, 255, 255});
    if (!surface) return {};  // A glyph without width.
    GlyphMask mask = MaskOf(*surface);
    SDL_FreeSurface(surface);

    // The surface starts at the pen and the top of the line, unless the glyph reaches beyond them.
    mask.left += std::min(minX, 0);
    mask.top -= std::max(maxY, TTF_FontAscent(font_.get()));
    return mask;
}

void FontFace::Resize(float pixelSize) {
    if (std::exchange(pixelSize_, pixelSize) == pixelSize) return;
    const int points = std::max(kPointsPerPixel, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
    TTF_SetFontSizeDPI(font_.get(), points, kDotsPerInch, kDotsPerInch);
}

}  // namespace vask
