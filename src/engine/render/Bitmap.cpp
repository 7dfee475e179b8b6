#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <span>

#include "base/codec/PixelRuns.h"
#include "base/store/Files.h"
#include "engine/render/device/SdlHandles.h"

namespace vask {

namespace {

/// Puts a run of a sheet straight into the frames that it crosses, row by row, and passes over those that are not
/// read (empty).
void PutRun(const PixelRun& run, int pictureWidth, int frameWidth, std::vector<Bitmap>& frames) {
    const auto width = static_cast<size_t>(pictureWidth);
    const auto framesWidth = static_cast<size_t>(frameWidth);
    for (size_t done = 0; done < run.count;) {
        const size_t at = run.first + done;
        const size_t column = at % width;
        const size_t frame = column / framesWidth;
        const size_t frameLeft = frame * framesWidth;
        const size_t end = std::min({frameLeft + framesWidth, width, column + run.count - done});
        if (frame < frames.size() && !frames[frame].pixels.empty()) {
            Pixel* out = &frames[frame].at(static_cast<int>(column - frameLeft), static_cast<int>(at / width));
            if (run.repeats) {
                Pixel pixel;
                std::memcpy(&pixel, run.pixels, sizeof(Pixel));
                std::fill_n(out, end - column, pixel);
            } else {
                std::memcpy(out, run.pixels + done * sizeof(Pixel), (end - column) * sizeof(Pixel));
            }
        }
        done += end - column;
    }
}

}  // namespace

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

Result<std::vector<Bitmap>> Bitmap::LoadFrames(const std::string& file, int frameWidth,
                                               const std::vector<bool>& wanted) {
    const Result<std::string> packed = ReadFile(file);
    if (!packed) return packed.error();
    const Result<PixelRunsSize> size = ReadPixelRunsSize(*packed);
    if (!size) return Fail("{}: {}", file, size.error().message);
    if (frameWidth <= 0) return Fail("{}: frames of {} pixels", file, frameWidth);

    std::vector<Bitmap> frames(wanted.size());
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        const int left = static_cast<int>(frame) * frameWidth;
        if (wanted[frame] && left < size->width) {
            frames[frame] = Bitmap(std::min(frameWidth, size->width - left), size->height);
        }
    }
    const Status unpacked =
        ForEachPixelRun(*packed, [&](const PixelRun& run) { PutRun(run, size->width, frameWidth, frames); });
    if (!unpacked) return Fail("{}: {}", file, unpacked.error().message);
    return frames;
}

PixelRect Bitmap::VisibleBounds() const {
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &at(0, y);
        int first = 0;
        while (first < width && row[first].a == 0) ++first;
        if (first == width) continue;
        int last = width - 1;
        while (row[last].a == 0) --last;
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    return top < 0 ? PixelRect{} : PixelRect{left, top, right - left + 1, bottom - top + 1};
}

Bitmap Bitmap::Cut(const PixelRect& part) const {
    Bitmap cut(part.w, part.h);
    for (int y = 0; y < part.h; ++y) std::copy_n(&at(part.x, part.y + y), part.w, &cut.at(0, y));
    return cut;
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
