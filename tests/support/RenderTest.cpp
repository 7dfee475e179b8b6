/*
 * Gives tests pictures to draw and ways to examine the result. AddSprite puts a picture and its
 * index entry into the assets, Paint returns the pixels of one drawn frame, and ExtentOf finds a
 * colour in them. The PrintTo functions are found by GoogleTest, which uses them to show values in
 * failures.
 */
#include "support/RenderTest.h"

#include <algorithm>

#include "base/json/JsonWriter.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteLibrary.h"

namespace vask {

void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b, pixel.a);
}

void PrintTo(const PixelRect& rect, std::ostream* out) {
    *out << fmt::format("{} x {} at {}, {}", rect.w, rect.h, rect.x, rect.y);
}

PixelRect ExtentOf(const Bitmap& picture, Pixel color) {
    // Starts inside out, so the first match sets all four edges. Right and bottom lie one past the
    // last match: a lone pixel at 3, 4 gives 1 x 1 at 3, 4.
    int left = picture.width, top = picture.height, right = 0, bottom = 0;
    const Pixel* pixel = picture.pixels.data();
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (*pixel++ != color) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // A match makes `right` at least 1, so 0 means that there was none.
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Bitmap Quarters(int side) {
    constexpr Pixel kColors[2][2] = {{kRedPixel, kGreenPixel}, {kBluePixel, kWhitePixel}};
    Bitmap picture(2 * side, 2 * side);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) picture.at(x, y) = kColors[y / side][x / side];
    }
    return picture;
}

void RenderTest::AddSprite(const std::string& path, const Bitmap& picture, std::string_view info) {
    Json entry = *Json::Parse(info);
    // A width given in `info` stands, while the height is always the picture's.
    if (!entry.Find("width")) entry.Set("width", picture.width);
    entry.Set("height", picture.height);
    index_.Set(path, entry);
    // Writes the whole index again, with the sprites added earlier.
    assets.Write("sprites/index.json", ToJson(index_));
    ASSERT_TRUE(picture.SaveRuns(SpriteLibrary::FileOf(path)));
}

Bitmap RenderTest::Paint(const std::function<void(Canvas&)>& draw) {
    Display& display = Display::Get();
    draw(display.BeginFrame());
    Bitmap frame = *display.ReadPixels();
    display.Present();
    return frame;
}

}  // namespace vask
