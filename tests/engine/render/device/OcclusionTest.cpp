#include "engine/render/device/Occlusion.h"

#include <gmock/gmock.h>

#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/device/DrawLog.h"
#include "support/RenderTest.h"

namespace vask {
namespace {

using testing::ElementsAreArray;

TEST(OcclusionTest, HidesOnlyWhatALaterOpaqueDrawingCoversWholly) {
    const PixelRect screen{0, 0, 100, 200};
    const PixelRect window{10, 20, 80, 160};
    const struct {
        DrawnArea drawing;
        bool isHidden = false;
        const char* what = "";
    } cases[] = {
        {{screen, true}, false, "the ground, larger than the window"},
        {{{20, 30, 10, 10}, false}, true, "a monster under the window"},
        {{{5, 30, 10, 10}, false}, false, "one half under the window"},
        {{{20, 30, 10, 10}, true, false}, false, "a turned picture, which may reach further"},
        {{{40, 40, 0, 5}, false}, true, "nothing in sight"},
        {{screen, false}, false, "the dimming"},
        {{window, true}, false, "the window"},
        {{{30, 30, 10, 10}, false}, false, "on the window"},
    };
    std::vector<DrawnArea> drawings;
    std::vector<bool> expected;
    for (const auto& each : cases) {
        drawings.push_back(each.drawing);
        expected.push_back(each.isHidden);
    }
    const std::vector<bool> hidden = FindHidden(drawings);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(hidden[i], expected[i]) << cases[i].what;
}

TEST(OcclusionTest, KeepsTheLargestCoversWhenThereAreMany) {
    // Small opaque tiles over the window come after it, and must not push the window out of the reckoning.
    std::vector<DrawnArea> drawings{{{20, 20, 10, 10}, false}, {{0, 0, 100, 100}, true}};
    for (int i = 0; i < 8; ++i) drawings.push_back({{i * 10, 0, 5, 5}, true});
    const std::vector<bool> hidden = FindHidden(drawings);
    EXPECT_TRUE(hidden[0]);
    EXPECT_THAT(std::vector<bool>(hidden.begin() + 1, hidden.end()), testing::Each(false));
}

TEST(OcclusionTest, AWindowOverTheFieldLeavesTheSamePictureWithLessDrawn) {
    const auto paint = [](bool withField) {
        const Texture tile(Quarters(8));  // A display takes its textures with it.
        Display display({.offScreenWidth = 360, .offScreenHeight = 640});
        DrawLog log;
        Canvas& canvas = display.BeginFrame();
        if (withField) {
            canvas.FillRect({100, 100, 200, 200}, kRed);
            canvas.DrawTexture(tile, {150, 150, 64, 64}, {.color = {1, 1, 1, 0.5f}});
        }
        canvas.FillRect({0, 0, 720, 1280}, {0, 0, 0, 0.7f});
        canvas.FillRect({20, 72, 680, 1100}, Color::FromRgb(0x4030a0));
        canvas.DrawTexture(tile, {40, 90, 64, 64});
        const Bitmap frame = *display.ReadPixels();
        return std::pair(frame.pixels, log.entries.size());
    };
    const auto [withField, drawnWithField] = paint(true);
    const auto [alone, drawnAlone] = paint(false);
    EXPECT_THAT(withField, ElementsAreArray(alone));
    EXPECT_EQ(drawnWithField, drawnAlone) << "the field under the window reached the pixels";
}

}  // namespace
}  // namespace vask
