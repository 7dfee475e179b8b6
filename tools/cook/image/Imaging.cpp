/*
 * Links Bitmap to the SDL libraries: it draws SVG and text into bitmaps and writes bitmaps as PNG
 * or packed runs. Both drawing functions end in ToBitmap, which turns a null surface into an error
 * with SDL's message, so they hand on a failed load without a test of their own.
 */
#include "cook/image/Imaging.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstring>
#include <memory>
#include <span>
#include <utility>

#include "base/codec/PixelRuns.h"
#include "base/store/Files.h"

namespace vask {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

Result<Bitmap> ToBitmap(const Surface& surface) {
    const Surface rgba = Own(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return Fail("cannot draw: {}", SDL_GetError());
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // A surface's rows may be padded, so each is found by the pitch and copied by itself.
        // RGBA32 means the byte order r, g, b, a on any machine, as in Pixel.
        const char* row = static_cast<const char*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
        std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace

Result<Bitmap> RasteriseSvg(const std::string& document) {
    SDL_RWops* stream = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!stream) return Fail("cannot draw: {}", SDL_GetError());
    // The loader leaves the stream open, so it is closed here.
    const Surface surface = Own(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    return ToBitmap(surface);
}

Result<Bitmap> RasteriseText(const std::string& text, const std::string& font, int size, Pixel colour) {
    if (TTF_Init() != 0) return Fail("cannot draw text: {}", SDL_GetError());
    TTF_Font* face = TTF_OpenFont(font.c_str(), size);
    const SDL_Color ink = {colour.r, colour.g, colour.b, colour.a};
    // The pixels, or SDL's error message, are copied out before the font and the library are
    // closed.
    Result<Bitmap> bitmap = ToBitmap(Own(face ? TTF_RenderUTF8_Blended(face, text.c_str(), ink) : nullptr));
    TTF_CloseFont(face);
    TTF_Quit();
    return bitmap;
}

// The static below is initialised by one thread while others wait, which supplies the lock.
Status SavePng(const Bitmap& bitmap, const std::string& file) {
    // Saving would start the PNG codec by itself, but without a lock.
    [[maybe_unused]] static const int kCodecs = IMG_Init(IMG_INIT_PNG);

    // The surface borrows the bitmap's pixels, and freeing it leaves them alone. The cast is there
    // because SDL takes a pointer to non-const data.
    const Surface surface = Own(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels.data()), bitmap.width, bitmap.height, 32,
                                           static_cast<int>(bitmap.width * sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) return Fail("{}: {}", file, SDL_GetError());
    return {};
}

Status SavePixelRuns(const Bitmap& bitmap, const std::string& file) {
    // The swap of red and blue works on a copy, since the caller's bitmap must not change.
    std::vector<Pixel> swapped(bitmap.pixels);
    for (Pixel& pixel : swapped) std::swap(pixel.r, pixel.b);
    return WriteFile(file, PackPixelRuns({bitmap.width, bitmap.height}, std::as_bytes(std::span(swapped))));
}

}  // namespace vask
