/*
 * Paints small pictures through Canvas and checks the finished frame, pixel by pixel or by the
 * extent of one colour. A test builds a Bitmap, wraps it in a Texture or adds it as a named sprite
 * with JSON settings, then hands Paint a callback that draws on a Canvas and gets the frame back
 * as a Bitmap. Coordinates run right and down over a frame of 720 by 1280, and what nothing covers
 * stays black. Expected places are worked out by hand from the drawn rectangle, so a change to a
 * picture's size or pivot changes them too.
 */
#include "engine/render/Canvas.h"

#include "support/RenderTest.h"

namespace vask {
namespace {

using CanvasTest = RenderTest;

// The pivot is the picture's lower left corner and lands on (100, 100), so unturned it covers x
// 100 to 120 and y 80 to 100, red at the upper left and green at the upper right. Turns run
// anticlockwise: at 90 degrees an offset (x, y) becomes (y, -x), so red's (5, -15) goes to (-15,
// -5), which is pixel (85, 95). Mirroring comes before turning: with both, red's offset is first
// (-5, -15), then (-15, 5), giving (85, 105). The other order would put it at (115, 95).
TEST_F(CanvasTest, MirrorsAndTurnsASpriteAboutItsPivot) {
    AddSprite("quarters", Quarters(10), R"({"pivot": [0, 20]})");
    const struct {
        DrawOptions options;
        int redX = 0, redY = 0, greenX = 0, greenY = 0;
    } cases[] = {
        {{}, 105, 85, 115, 85},
        {{.flipX = true}, 95, 85, 85, 85},
        {{.flipY = true}, 105, 115, 115, 115},
        {{.rotation = 90}, 85, 95, 85, 85},
        {{.rotation = 45}, 93, 86, 100, 79},
        {{.flipX = true, .rotation = 90}, 85, 105, 85, 115},
    };
    for (const auto& c : cases) {
        const Bitmap frame = Paint([&](Canvas& canvas) {
            canvas.DrawSprite(Sprite::Load("quarters"), Vec2{100, 100}, c.options);
        });
        // Names the case by its index when a check in this round fails.
        SCOPED_TRACE(&c - cases);
        // The difference of the channels is tested, as white or yellow would also have a strong
        // red; the ten levels of slack leave room for blending.
        EXPECT_GT(frame.at(c.redX, c.redY).r - frame.at(c.redX, c.redY).g, 245);
        EXPECT_GT(frame.at(c.greenX, c.greenY).g - frame.at(c.greenX, c.greenY).r, 245);
    }
}

// Turned by 45 degrees about its centre (50, 50), the square becomes a diamond whose tips lie
// about 28 pixels out. Pixel (31, 31) is inside the unturned square but outside the diamond, so
// the white below must show. Pixel (50, 27) is above the square's old top at 30 but inside the
// upper tip, so it must be red.
TEST_F(CanvasTest, ATurnedOpaquePictureLeavesItsCornersClear) {
    const Texture red(Bitmap(40, 40, kRedPixel));
    const Bitmap frame = Paint([&](Canvas& canvas) {
        canvas.FillRect({0, 0, 100, 100}, kWhite);
        canvas.DrawTexture(red, {30, 30, 40, 40}, {.rotation = 45});
    });
    EXPECT_EQ(frame.at(31, 31), kWhitePixel);
    EXPECT_LT(frame.at(50, 27).g, 10);
}

TEST_F(CanvasTest, TintsAndFadesWithoutTouchingOtherDrawsOrLaterFrames) {
    const Texture white(Bitmap(4, 4, kWhitePixel));
    const auto draw = [&](Canvas& canvas) {
        canvas.DrawTexture(white, {0, 0, 4, 4}, {.color = kRed});
        // Half of red's 255 over black gives about 128.
        canvas.DrawTexture(white, {10, 0, 4, 4}, {.color = kRed.WithAlpha(0.5f)});
        // Drawn without options straight after two tinted draws of the same texture, so a tint
        // that stuck to the canvas or texture would show here.
        canvas.DrawTexture(white, {20, 0, 4, 4});
    };
    const Bitmap frame = Paint(draw);
    EXPECT_EQ(frame.at(1, 1), kRedPixel);
    EXPECT_NEAR(frame.at(11, 1).r, 128, 2);
    EXPECT_EQ(frame.at(21, 1), kWhitePixel);
    EXPECT_TRUE(Paint(draw) == frame);
}

// The first frame alternates clear green and solid red columns, and the second is solid green. Any
// green in the result was taken from a clear pixel's hidden colour or from across the frame's
// edge.
TEST_F(CanvasTest, ScalesSmoothlyWithoutBleedingInClearPixelsOrTheNextFrame) {
    Bitmap sheet(16, 8, kGreenPixel);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) sheet.at(x, y) = x % 2 ? kRedPixel : Pixel{.g = 255, .a = 0};
    }
    AddSprite("stripes", sheet, R"({"width": 8, "frames": 2})");
    const Bitmap frame = Paint([](Canvas& canvas) {
        // Shrinking 8 pixels to 4 merges one clear and one red column into each pixel, so red
        // covers half of it and gives 128 over black.
        canvas.DrawSprite(Sprite::Load("stripes"), Rect{0, 0, 4, 4});
        canvas.DrawSprite(Sprite::Load("stripes"), Rect{0, 10, 40, 40});
    });
    EXPECT_NEAR(frame.at(1, 1).r, 128, 2);
    for (int x = 0; x < 40; ++x) EXPECT_EQ(frame.at(x, 20).g, 0);
}

// The spark is 2 by 3 red pixels at columns 5 to 6 and rows 1 to 3 of the second frame. Although
// the stored picture is cut down, places still count from the whole 8 by 8 frame: mirrored
// sideways, columns 5 to 6 become 1 to 2, so a frame drawn at x 10 shows red from 11.
TEST_F(CanvasTest, AFrameCutToWhatItShowsIsDrawnWhereItWasMirroredScaledAndTurned) {
    Bitmap sheet(16, 8);
    for (int i = 0; i < 6; ++i) sheet.at(8 + 5 + i % 2, 1 + i / 2) = kRedPixel;
    AddSprite("spark", sheet, R"({"width": 8, "frames": 2})");
    Bitmap uncut = sheet;
    uncut.at(8, 7) = {.r = 255, .a = 1};  // Leaves the frame nothing to cut.
    AddSprite("uncut", uncut, R"({"width": 8, "frames": 2})");
    const Sprite spark = Sprite::Load("spark#1");
    const auto drawn = [&](const Rect& area, const DrawOptions& options) {
        return ExtentOf(Paint([&](Canvas& canvas) { canvas.DrawSprite(spark, area, options); }), kRedPixel);
    };

    EXPECT_EQ(drawn({10, 20, 8, 8}, {}), (PixelRect{15, 21, 2, 3}));
    // Two clear columns on the left, the two red ones, and the single column left before the frame
    // ends make 5.
    EXPECT_EQ(spark.texture().width(), 5) << "cut, with a clear margin";
    EXPECT_EQ(drawn({10, 20, 8, 8}, {.flipX = true}), (PixelRect{11, 21, 2, 3}));
    EXPECT_EQ(drawn({10, 20, 8, 8}, {.flipY = true}), (PixelRect{15, 24, 2, 3}));
    // At twice the size red would span x 30 to 33 and y 42 to 47; the outermost pixels on each
    // side are blended and no longer pure red, which leaves 2 by 4 from (31, 43).
    EXPECT_EQ(drawn({20, 40, 16, 16}, {}), (PixelRect{31, 43, 2, 4})) << "its edges soft";
    EXPECT_EQ(drawn({10, 20, 8, 8}, {.rotation = 180}), (PixelRect{11, 24, 2, 3}));

    // Scaled, its edges blend into clear pixels as the whole frame's do.
    const auto twice = [](const Sprite& sprite) {
        return Paint([&](Canvas& canvas) { canvas.DrawSprite(sprite, Rect{20, 40, 16, 16}); });
    };
    const Bitmap cutTwice = twice(spark);
    const Bitmap wholeTwice = twice(Sprite::Load("uncut#1"));
    // The compared area surrounds the enlarged spark but leaves out the faint pixel added to the
    // uncut sheet, which lands near (20, 54).
    for (int y = 40; y < 52; ++y) {
        for (int x = 26; x < 36; ++x) ASSERT_EQ(cutTwice.at(x, y), wholeTwice.at(x, y)) << x << ", " << y;
    }
    EXPECT_FALSE(Sprite::Load("spark#0").texture()) << "nothing to show";
    EXPECT_TRUE(Paint([&](Canvas& canvas) {
                    canvas.DrawSprite(Sprite::Load("spark#0"), Rect{0, 0, 8, 8});
                }) == Paint([](Canvas&) {}));
}

// Each quarter is 50000 pixels wide here. The green one spans x -40000 to 10000 and y -10000 to
// 40000, so it covers the whole frame.
TEST_F(CanvasTest, DrawsOnlyTheVisiblePartOfAHugePicture) {
    const Texture quarters(Quarters(10));
    const Bitmap frame = Paint([&](Canvas& canvas) { canvas.DrawTexture(quarters, {-90000, -10000, 100000, 100000}); });
    EXPECT_EQ(ExtentOf(frame, kGreenPixel), (PixelRect{0, 0, 720, 1280}));
}

TEST_F(CanvasTest, NineSliceKeepsItsBorderAndShrinksItOnlyWhenItMust) {
    Bitmap panel(12, 12, kRedPixel);
    for (int i = 0; i < 16; ++i) panel.at(4 + i % 4, 4 + i / 4) = kBluePixel;
    AddSprite("panel", panel, R"({"border": [4, 4, 4, 4]})");

    // A border of 4 on each side leaves the blue middle 100 - 8 by 50 - 8, which is 92 by 42 from
    // (14, 24).
    Bitmap frame = Paint([](Canvas& canvas) { canvas.DrawNineSlice(Sprite::Load("panel"), {10, 20, 100, 50}); });
    EXPECT_EQ(ExtentOf(frame, kRedPixel), (PixelRect{10, 20, 100, 50}));
    EXPECT_EQ(ExtentOf(frame, kBluePixel), (PixelRect{14, 24, 92, 42}));

    // Two borders of 4 need 8 pixels and only 5 are given, so they must shrink to fit and not
    // spill past the rectangle.
    frame = Paint([](Canvas& canvas) { canvas.DrawNineSlice(Sprite::Load("panel"), {10, 20, 5, 50}); });
    EXPECT_EQ(ExtentOf(frame, kRedPixel), (PixelRect{10, 20, 5, 50}));
}

TEST_F(CanvasTest, ClipsNestAndAnEmptyOneHidesEverything) {
    const Texture green(Bitmap(100, 100, kGreenPixel));
    const Bitmap frame = Paint([&](Canvas& canvas) {
        canvas.PushClip({10, 10, 50, 50});
        canvas.FillRect({0, 0, 100, 100}, kRed);
        // Shares no pixel with the outer clip. An empty overlap must hide the green draw, not
        // count as having no clip.
        canvas.PushClip({200, 200, 10, 10});
        canvas.DrawTexture(green, {0, 0, 100, 100});
        canvas.PopClip();
        // Meets the outer clip, which ends at 60, in the square from 40 to 60. That holds only if
        // the pop before it brought the outer clip back.
        canvas.PushClip({40, 40, 100, 100});
        canvas.DrawTexture(green, {0, 0, 100, 100});
        canvas.PopClip();
        canvas.PopClip();
    });
    EXPECT_EQ(ExtentOf(frame, kRedPixel), (PixelRect{10, 10, 50, 50}));
    EXPECT_EQ(ExtentOf(frame, kGreenPixel), (PixelRect{40, 40, 20, 20}));
}

// Each pixel must be covered once: a seam would be darker than 128, and two layers at half
// strength would give about 191. The odd size, 41 by 31, keeps the middle from falling on a pixel
// edge.
TEST_F(CanvasTest, TranslucentRoundedRectHasNoSeamsOrOverlaps) {
    const Bitmap frame = Paint([](Canvas& canvas) {
        canvas.FillRoundedRect({0, 0, 41, 31}, 10, kRed.WithAlpha(0.5f));
    });
    EXPECT_EQ(frame.at(0, 0), kBlackPixel);
    EXPECT_EQ(frame.at(40, 30), kBlackPixel);
    // Starting 4 pixels in keeps the checks clear of the softened rim while still taking in the
    // inner part of each rounded corner.
    for (int y = 4; y < 27; ++y) {
        for (int x = 4; x < 37; ++x) ASSERT_NEAR(frame.at(x, y).r, 128, 2) << x << ", " << y;
    }
}

}  // namespace
}  // namespace vask
