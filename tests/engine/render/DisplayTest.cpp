#include "engine/render/Display.h"

#include <SDL.h>

#include "engine/render/Canvas.h"
#include "support/RenderTest.h"

namespace vask {
namespace {

TEST(DisplayTest, FitsTheScreenBetweenBarsAndMapsPointsBack) {
    const struct {
        int width = 0, height = 0;
        PixelRect viewport;
    } cases[] = {{1000, 640, {320, 0, 360, 640}}, {180, 500, {0, 90, 180, 320}}};
    for (const auto& [width, height, viewport] : cases) {
        Display display({.offScreenWidth = width, .offScreenHeight = height});
        display.BeginFrame().FillRect(kScreenRect.Grown(500), kRed);
        EXPECT_EQ(ExtentOf(*display.ReadPixels(), kRedPixel), viewport);

        const Vec2 corner(viewport.x + viewport.w, viewport.y + viewport.h);
        EXPECT_EQ(display.WindowToLogical(corner), kScreenSize);
        EXPECT_EQ(display.LogicalToWindow(kScreenSize), corner);
    }
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

TEST(DisplayTest, TilesLeaveNoSeamsAtAnOddScale) {
    const Texture tile(Quarters(8));  // Outlives the display, as a static one would.
    Display display({.offScreenWidth = 477, .offScreenHeight = 848});
    Canvas& canvas = display.BeginFrame();
    for (int i = 0; i < 45; ++i) canvas.DrawTexture(tile, {i * 16.0f, 0, 16, 16});

    const Bitmap frame = *display.ReadPixels();
    for (int x = 0; x < frame.width; ++x) ASSERT_NE(frame.at(x, 2), kBlackPixel) << x;
}

TEST(DisplayTest, WindowFitsTheDesktopAndShowsTheFrame) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Display display;
    ASSERT_TRUE(display.OpenWindow());
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    EXPECT_LT(display.windowSize().y, desktop.h);

    display.BeginFrame(kRed);
    const Bitmap frame = *display.ReadPixels();
    EXPECT_EQ(ExtentOf(frame, kRedPixel), (PixelRect{0, 0, frame.width, frame.height}));
    EXPECT_FALSE(display.SaveScreenshot("no/such/folder/shot.png"));
}

}  // namespace
}  // namespace vask
