/*
 * Takes a picture of a map that may be larger than the display. A temporary camera moves across
 * the map's bounds one view at a time, each frame is pasted into a bitmap of the full area, and
 * that bitmap is averaged down by kShrink. World y grows upwards while bitmap y grows downwards,
 * so each paste is anchored at the area's top left, which is its smallest x and largest y.
 */
#include "playtest/gallery/MapPicture.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/CameraBounds.h"
#include "engine/render/Display.h"
#include "engine/render/WorldView.h"
#include "engine/scene/Stage.h"

namespace vask {
namespace {

constexpr int kShrink = 3;

int ToPixels(float length) {
    return static_cast<int>(std::lround(length));
}

Result<Bitmap> DrawWorld() {
    WorldView::Get().Draw(Display::Get().BeginFrame());
    Result<Bitmap> frame = Display::Get().ReadPixels();
    Display::Get().Present();
    return frame;
}

/// `corner` is where the whole's top left lies in the part.
void Paste(const Bitmap& part, Vec2 corner, Bitmap& whole) {
    // Negating the corner gives the part's place in the whole: a corner at x = -1280 puts the part
    // at x = 1280. The intersection cuts off what the last column and row show beyond the area;
    // without it the copy would run past the bitmap.
    const PixelRect place{-ToPixels(corner.x), -ToPixels(corner.y), part.width, part.height};
    const PixelRect shared = place.Intersection({0, 0, whole.width, whole.height});
    for (int y = shared.y; y < shared.y + shared.h; ++y) {
        std::copy_n(&part.at(shared.x - place.x, y - place.y), shared.w, &whole.at(shared.x, y));
    }
}

Pixel AverageOfBlock(const Bitmap& picture, int left, int top) {
    int b = 0, g = 0, r = 0;
    // Walks the block row by row: i = 5 is column 2 of row 1.
    for (int i = 0; i < kShrink * kShrink; ++i) {
        const Pixel pixel = picture.at(left + i % kShrink, top + i / kShrink);
        b += pixel.b;
        g += pixel.g;
        r += pixel.r;
    }
    const auto mean = [](int sum) { return static_cast<uint8_t>(sum / (kShrink * kShrink)); };
    return {mean(b), mean(g), mean(r), 255};
}

Bitmap Shrink(const Bitmap& picture) {
    // The division drops a remainder, so 1000 pixels become 333 and no block reaches past the
    // picture's edge.
    Bitmap small(picture.width / kShrink, picture.height / kShrink);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) small.at(x, y) = AverageOfBlock(picture, x * kShrink, y * kShrink);
    }
    return small;
}

/// Draws the area a screenful at a time.
Result<Bitmap> DrawArea(Camera& camera, const Rect& area) {
    Bitmap whole(ToPixels(area.w * kPixelsPerUnit), ToPixels(area.h * kPixelsPerUnit));
    const Vec2 view = camera.viewSize();
    for (float y = 0; y < area.h; y += view.y) {
        for (float x = 0; x < area.w; x += view.x) {
            // The position is the centre of the view, hence the added half.
            camera.object().SetPosition(area.min() + Vec2{x, y} + view / 2);
            const Result<Bitmap> part = DrawWorld();
            if (!part) return part.error();
            Paste(*part, camera.WorldToScreen({area.x, area.max().y}), whole);
        }
    }
    return whole;
}

}  // namespace

Status SaveMapPicture(const std::string& file) {
    const CameraBounds* bounds = FindFirst<CameraBounds>();
    if (!bounds) return Fail("\"{}\" is no map", ActiveSceneName());

    SceneObject& surveyor = Stage::Get().scene().AddChild("surveyor");
    const Result<Bitmap> whole = DrawArea(surveyor.Add<Camera>(), bounds->area);
    // Runs before the result is looked at, so that a failed drawing leaves no extra camera in the
    // scene either.
    Destroy(surveyor);
    return whole ? Shrink(*whole).SavePng(file) : whole.error();
}

}  // namespace vask
