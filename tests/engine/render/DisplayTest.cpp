/*
 * Checks how Display fits the logical screen into a window or an off-screen surface, and that a
 * frame does not depend on what was shown before it. A test makes a Display, gets a Canvas from
 * BeginFrame, draws, takes the pixels with ReadPixels and, where more frames follow, calls Present
 * after reading. Most displays here are off-screen ones of a chosen size; the window tests run on
 * SDL's dummy driver and so need no real screen.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <algorithm>

#include "base/math/Random.h"
#include "engine/render/Canvas.h"
#include "support/RenderTest.h"

namespace vask {
namespace {

// The scale is the smaller of the two ratios to the 720 by 1280 screen, and the rest is split into
// two bars. For 1000 by 640 it is 640 / 1280 = 0.5, so the picture is 360 wide with (1000 - 360) /
// 2 = 320 on each side. For 180 by 500 it is 0.25, giving 320 high with bars of 90.
TEST(DisplayTest, FitsTheScreenBetweenBarsAndMapsPointsBack) {
    const struct {
        int width = 0, height = 0;
        PixelRect viewport;
    } cases[] = {{1000, 640, {320, 0, 360, 640}}, {180, 500, {0, 90, 180, 320}}};
    for (const auto& [width, height, viewport] : cases) {
        Display display({.offScreenWidth = width, .offScreenHeight = height});
        // Fills far beyond the screen, so red would reach the bars if drawing were not held to the
        // viewport.
        display.BeginFrame().FillRect(kScreenRect.Grown(500), kRed);
        EXPECT_EQ(ExtentOf(*display.ReadPixels(), kRedPixel), viewport);

        const Vec2 corner(viewport.x + viewport.w, viewport.y + viewport.h);
        EXPECT_EQ(display.WindowToLogical(corner), kScreenSize);
        EXPECT_EQ(display.LogicalToWindow(kScreenSize), corner);
    }
    // Drawing off-screen must leave SDL's video part unstarted.
    EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
}

// The scale is 477 / 720 = 0.6625, so a tile of 16 is 10.6 pixels wide and most joins fall inside
// a pixel. The 45 tiles span the full 720, so a black pixel in the row would be background showing
// through a join.
TEST(DisplayTest, TilesLeaveNoSeamsAtAnOddScale) {
    const Texture tile(Quarters(8));  // Outlives the display, as a static one would.
    Display display({.offScreenWidth = 477, .offScreenHeight = 848});
    Canvas& canvas = display.BeginFrame();
    for (int i = 0; i < 45; ++i) canvas.DrawTexture(tile, {i * 16.0f, 0, 16, 16});

    const Bitmap frame = *display.ReadPixels();
    for (int x = 0; x < frame.width; ++x) ASSERT_NE(frame.at(x, 2), kBlackPixel) << x;
}

TEST(DisplayTest, EachFrameShowsWhatItWouldDrawnAfreshWhateverChangedSinceTheLast) {
    // See-through pictures, which show it when they are blended twice, and an opaque one that hides what is under it.
    const std::vector<Texture> pictures{
        Texture(Bitmap(4, 4, {.r = 255, .a = 128})), Texture(Bitmap(4, 4, {.b = 255, .a = 128})),
        Texture(Bitmap(3, 5, {.g = 200, .a = 60})), Texture(Bitmap(2, 2, {.b = 40, .g = 90, .r = 30, .a = 255}))};
    struct Sprite {
        size_t picture = 0;
        Rect area;
        float rotation = 0;
    };
    // The fixed seed makes each run play the same frames, so a failing frame number can be found
    // again.
    Random random(11);
    const auto randomSprite = [&] {
        return Sprite{random.Index(pictures.size()),
                      {random.Range(-50.0f, 700.0f), random.Range(-50.0f, 1250.0f), random.Range(10.0f, 400.0f),
                       random.Range(10.0f, 400.0f)},
                      random.Chance(0.1f) ? random.Range(1.0f, 90.0f) : 0};
    };
    std::vector<Sprite> sprites(12);
    std::ranges::generate(sprites, randomSprite);

    // The frames are played one after another, then each drawn alone by a display that has drawn nothing before.
    std::vector<std::vector<Sprite>> frames(120);
    for (std::vector<Sprite>& frame : frames) {
        // None in some frames, and now and then more than are drawn apart.
        const int changes = static_cast<int>(random.Chance(0.2f) ? random.Range(6, 12) : random.Index(4));
        for (int change = 0; change < changes; ++change) {
            Sprite& sprite = sprites[random.Index(sprites.size())];
            // Half the changes nudge a picture by up to 24, so its old and new places mostly
            // overlap; the others replace it with a new one at the same place in the drawing
            // order.
            if (random.Chance(0.5f)) {
                sprite.area.x += random.Range(-24.0f, 24.0f);
                sprite.area.y += random.Range(-24.0f, 24.0f);
            } else {
                sprite = randomSprite();
            }
        }
        // The changes pile up in sprites, so each frame is a copy that differs from the one before
        // only by its own few changes.
        frame = sprites;
    }
    const auto paint = [&](Display& display, const std::vector<Sprite>& frame) {
        Canvas& canvas = display.BeginFrame(kWhite);
        for (const Sprite& sprite : frame) {
            canvas.DrawTexture(pictures[sprite.picture], sprite.area, {.rotation = sprite.rotation});
        }
        Bitmap pixels = *display.ReadPixels();
        display.Present();
        return pixels;
    };
    // At a scale of 0.25 the screen takes 180 of the 200 columns, leaving a bar of 10 on each
    // side.
    const DisplayConfig size{.offScreenWidth = 200, .offScreenHeight = 320};  // With bars at the sides.
    std::vector<Bitmap> shown(frames.size());
    {
        Display display(size);
        std::ranges::transform(frames, shown.begin(),
                               [&](const std::vector<Sprite>& frame) { return paint(display, frame); });
    }
    for (size_t frame = 0; frame < frames.size(); ++frame) {
        // A new display for each frame has nothing to carry over, so its pixels are the measure
        // for the played ones.
        Display afresh(size);
        ASSERT_EQ(shown[frame], paint(afresh, frames[frame])) << "frame " << frame;
    }
}

TEST(DisplayTest, AWindowThatChangedSizeAndBackIsDrawnWhole) {
    // The window's new surface is cleared, and may lie where the old one lay; the sanitisers' allocator never puts it
    // there, so this shows the fault only in a build without them.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // The driver hint has to be set before this point, since SDL picks its video driver when video
    // starts. Override priority makes it win over the environment.
    Display display;
    ASSERT_TRUE(display.OpenWindow());
    // The test has no handle to the display's window, so it asks SDL by number; the check below
    // stops the test if there is no such window.
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    for (int round = 0; round < 6; ++round) {
        // Two equal frames come first, so the one after the resize asks for nothing new and must
        // still be drawn in full.
        for (int frame = 0; frame < 2; ++frame) {
            display.BeginFrame(kRed);
            display.Present();
        }
        // Grown and put back before the next frame, so the size alone would not tell that the
        // surface was replaced.
        SDL_SetWindowSize(window, width + 16, height + 16);
        SDL_SetWindowSize(window, width, height);
        // Empties the queue without passing any event on to the display.
        for (SDL_Event event; SDL_PollEvent(&event);) {
        }
        display.BeginFrame(kRed);
        const Bitmap frame = *display.ReadPixels();
        display.Present();
        EXPECT_EQ(ExtentOf(frame, kRedPixel), (PixelRect{0, 0, frame.width, frame.height})) << round;
    }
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
    // Red from edge to edge also shows that the window has the screen's proportions and no bars.
    EXPECT_EQ(ExtentOf(frame, kRedPixel), (PixelRect{0, 0, frame.width, frame.height}));
    // A file that cannot be written is reported by the return value.
    EXPECT_FALSE(display.SaveScreenshot("no/such/folder/shot.png"));
}

}  // namespace
}  // namespace vask
