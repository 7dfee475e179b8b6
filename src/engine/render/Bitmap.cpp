/*
 * Loads, measures, cuts and saves bitmaps. Loading reads the size from the packed data first,
 * makes bitmaps to fit, and then unpacks into them; any failure on the way is returned as an error
 * instead of a partly filled bitmap. Pixels lie row after row, which lets whole rows be copied at
 * once.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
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
    // For {0, 0, 4, 4} and {3, 1, 4, 2} this gives {3, 1, 1, 2}. Rectangles that lie apart get a
    // size of 0 instead of a negative one.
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

Result<std::vector<Bitmap>> Bitmap::LoadFrames(const std::string& file, int frameWidth,
                                               const std::vector<bool>& wanted) {
    const Result<std::string> packed = ReadFile(file);
    if (!packed) return packed.error();
    const Result<PixelRunsSize> size = ReadPixelRunsSize(*packed);
    if (!size) return Fail("{}: {}", file, size.error().message);

    // There is one entry for each flag, so indices match `wanted`. Frames that are not wanted, or
    // that start beyond the right edge, stay empty.
    std::vector<Bitmap> frames(wanted.size());
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        const int left = static_cast<int>(frame) * frameWidth;
        if (wanted[frame] && left < size->width) {
            // The last frame may be narrower: a sheet 70 wide with frames of 32 has them at 0, 32
            // and 64, the third being 6 wide.
            frames[frame] = Bitmap(std::min(frameWidth, size->width - left), size->height);
        }
    }
    const Status unpacked = UnpackPixelRunRows(*packed, [&](int row, std::span<const std::byte> pixels) {
        for (size_t frame = 0; frame < frames.size(); ++frame) {
            Bitmap& bitmap = frames[frame];
            if (bitmap.pixels.empty()) continue;
            // The offset counts bytes, hence the pixel size. Copying the bitmap's own width, not
            // `frameWidth`, keeps a narrow last frame from reading past the row.
            std::memcpy(&bitmap.at(0, row), pixels.data() + frame * frameWidth * sizeof(Pixel),
                        bitmap.width * sizeof(Pixel));
        }
    });
    if (!unpacked) return Fail("{}: {}", file, unpacked.error().message);
    return frames;
}

PixelRect Bitmap::VisibleBounds() const {
    // These starting values lose to the first visible pixel found; `top` below zero means that
    // there has been none yet.
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &at(0, y);
        int first = 0;
        while (first < width && row[first].a == 0) ++first;
        if (first == width) continue;
        // The scan from the right needs no bound, as it stops at `first` at the latest.
        int last = width - 1;
        while (row[last].a == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    // Right and bottom are inclusive, so columns 2 to 5 make a width of 4. A bitmap with nothing
    // visible gives a default rectangle.
    return top < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Cut(const PixelRect& part) const {
    Bitmap cut(part.w, part.h);
    // The part must lie within the bitmap, since it is not clipped here; `Intersection` with the
    // full area does that.
    for (int y = 0; y < part.h; ++y) std::copy_n(&at(part.x, part.y + y), part.w, &cut.at(0, y));
    return cut;
}

Status Bitmap::SaveRuns(const std::string& file) const {
    // Writes the packed form that `LoadRuns` and `LoadFrames` read.
    return WriteFile(file, PackPixelRuns({width, height}, std::as_bytes(std::span(pixels))));
}

Status Bitmap::SavePng(const std::string& file) const {
    const SurfaceHandle surface = SurfaceOver(*this);
    // `IMG_SavePNG` returns 0 on success. A surface that could not be made is reported the same
    // way, with SDL's own message.
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) return Fail("{}: {}", file, SDL_GetError());
    return {};
}

}  // namespace vask
