#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <span>

#include "base/codec/PixelRuns.h"
#include "base/store/Files.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {

Pixel Pixel::From(Color color) {
    return {.b = Color::ToByte(color.b),
            .g = Color::ToByte(color.g),
            .r = Color::ToByte(color.r),
            .a = Color::ToByte(color.a)};
}

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    const int right = std::min(x + w, other.x + other.w);
    const int bottom = std::min(y + h, other.y + other.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Result<Bitmap> Bitmap::LoadRuns(const std::string& file) {
    const Result<std::string> packed = ReadFile(file);
    if (!packed) return packed.error();
    const Result<PixelRunsSize> size = ReadPixelRunsSize(*packed);
    if (!size) return Fail("{}: {}", file, size.error().message);

    Bitmap bitmap(size->width, size->height);
    if (const Status unpacked = UnpackPixelRuns(*packed, std::as_writable_bytes(std::span(bitmap.pixels))); !unpacked) {
        return Fail("{}: {}", file, unpacked.error().message);
    }
    return bitmap;
}

Status Bitmap::SaveRuns(const std::string& file) const {
    return WriteFile(file, PackPixelRuns({width, height}, std::as_bytes(std::span(pixels))));
}

Status Bitmap::SavePng(const std::string& file) const {
    const SurfaceHandle surface = SurfaceOver(*this);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) return Fail("{}: {}", file, SDL_GetError());
    return {};
}

}  // namespace vask
