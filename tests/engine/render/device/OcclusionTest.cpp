/*
 * Checks which parts of earlier drawings can be skipped because later opaque ones hide them, first
 * on bare rectangles and then through a real canvas. FindUncovered takes the drawings in the order
 * they are painted and answers for each whether it stays whole, is hidden or is cut into pieces.
 * The canvas tests compare finished pixels as well as the amount drawn, since leaving work out
 * must never change the picture. Keeping a drawing whole is an accepted answer where cutting gains
 * little or the limit of pieces is reached.
 */
#include "engine/render/device/Occlusion.h"

#include <gmock/gmock.h>

#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/render/device/DrawLog.h"
#include "support/RenderTest.h"

namespace vask {
namespace {

using testing::ElementsAreArray;

/// What of a drawing is left to draw, as a test states it.
std::vector<PixelRect> Left(const Uncovered& uncovered, const DrawnArea& drawing) {
    // A whole drawing is stated as its own rectangle, so that it compares like one that is cut. A
    // hidden one gives an empty list.
    if (uncovered.isWhole) return {drawing.visible};
    return {uncovered.parts().begin(), uncovered.parts().end()};
}

TEST(OcclusionTest, LeavesOutWhatLaterOpaqueDrawingsCover) {
    const PixelRect screen{0, 0, 100, 200};
    const PixelRect window{10, 20, 80, 160};
    // The upper and lower strips take the full width and the side strips only the rows between, so
    // no corner is in two pieces: 4000 + 3200 pixels, which is the screen's 20000 less the
    // window's 12800.
    const std::vector<PixelRect> edges{{0, 0, 100, 20}, {0, 180, 100, 20}, {0, 20, 10, 160}, {90, 20, 10, 160}};
    const struct {
        DrawnArea drawing;
        std::vector<PixelRect> left;
        const char* what = "";
    } cases[] = {
        {{screen, true}, edges, "the ground, larger than the window: its edges"},
        {{{20, 30, 10, 10}, false}, {}, "a monster under the window"},
        {{{5, 30, 10, 10}, false}, {{5, 30, 10, 10}}, "one half under the window, too small to be cut"},
        {{{0, 100, 100, 50}, false}, {{0, 100, 10, 50}, {90, 100, 10, 50}}, "a tree across the window: both ends"},
        {{{20, 30, 10, 10}, true, false}, {{20, 30, 10, 10}}, "a turned picture, which may reach further"},
        {{{40, 40, 0, 5}, false}, {}, "nothing in sight"},
        {{screen, false}, edges, "the dimming"},
        {{window, true}, {window}, "the window"},
        {{{30, 30, 10, 10}, false}, {{30, 30, 10, 10}}, "on the window"},
    };
    // The cases form one frame, not separate ones: each is judged against those listed after it.
    // The dimming covers the whole screen but is not opaque. If it counted as a cover, the picture
    // at (5, 30) would vanish instead of staying whole.
    std::vector<DrawnArea> drawings;
    for (const auto& each : cases) drawings.push_back(each.drawing);
    const std::vector<Uncovered> uncovered = FindUncovered(drawings);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(Left(uncovered[i], drawings[i]), testing::UnorderedElementsAreArray(cases[i].left))
            << cases[i].what;
    }
}

TEST(OcclusionTest, TwoWindowsSideBySideHideWhatLiesUnderBoth) {
    // The drawing spans x from 40 to 60 and the windows meet at 50, so neither hides it alone.
    // What the first leaves over has to be held against the second.
    const std::vector<DrawnArea> drawings{{{40, 10, 20, 20}, false}, {{0, 0, 50, 100}, true}, {{50, 0, 50, 100}, true}};
    EXPECT_TRUE(FindUncovered(drawings)[0].isHidden());
}

TEST(OcclusionTest, KeepsTheLargestCoversWhenThereAreMany) {
    // Small opaque tiles over the window come after it, and must not push the window out of the reckoning.
    std::vector<DrawnArea> drawings{{{20, 20, 10, 10}, false}, {{0, 0, 100, 100}, true}};
    // Each tile hides 25 of the window's 10000 pixels, too little to cut the window for, and the
    // tiles do not touch each other. So all of these stay whole, while the drawing under the
    // window is still hidden.
    for (int i = 0; i < 8; ++i) drawings.push_back({{i * 10, 0, 5, 5}, true});
    const std::vector<Uncovered> uncovered = FindUncovered(drawings);
    EXPECT_TRUE(uncovered[0].isHidden());
    for (size_t i = 1; i < uncovered.size(); ++i) EXPECT_TRUE(uncovered[i].isWhole) << i;
}

TEST(OcclusionTest, GroundLaidInSquaresHidesTheClearingUnderIt) {
    // Squares of 40 from x = -10, clipped to a screen of 100 x 200, row by row as the ground lays them.
    const PixelRect screen{0, 0, 100, 200};
    const auto lay = [&](const PixelRect& missing) {
        std::vector<DrawnArea> drawings{{screen, true}};
        // Three squares to a row, clipped to widths of 30, 40 and 30, and five rows: fifteen
        // covers that only together hide the clearing.
        for (int y = 0; y < 200; y += 40) {
            for (int x = -10; x < 100; x += 40) {
                const PixelRect square{x, y, 40, 40};
                if (square != missing) drawings.push_back({square.Intersection(screen), true});
            }
        }
        return Left(FindUncovered(drawings)[0], drawings[0]);
    };
    // An empty rectangle equals no square, so nothing is left out here.
    EXPECT_THAT(lay({}), testing::IsEmpty());
    const PixelRect gap{30, 80, 40, 40};
    int64_t shown = 0;
    // Pieces may reach beyond the gap, so only their share inside it is counted. All 40 * 40 =
    // 1600 pixels must be there, or a hole would show.
    for (const PixelRect& piece : lay(gap)) shown += int64_t{piece.Intersection(gap).w} * piece.Intersection(gap).h;
    EXPECT_EQ(shown, int64_t{gap.w} * gap.h) << "the clearing where a square is missing";
}

TEST(OcclusionTest, CutsADrawingIntoNoMorePiecesThanAreKept) {
    // Four squares on a large dimming would cut it into nine pieces: it is cut by as many as fit. The pieces must
    // not overlap, or a see-through drawing would be blended twice there.
    const PixelRect whole{0, 0, 300, 300};
    std::vector<DrawnArea> drawings{{whole, false}};
    for (const auto& [x, y] : {std::pair{20, 20}, {210, 20}, {20, 210}, {210, 210}})
        drawings.push_back({{x, y, 70, 70}, true});
    const Uncovered left = FindUncovered(drawings)[0];
    ASSERT_FALSE(left.isWhole);
    ASSERT_LE(left.count, Uncovered::kMostPieces);
    int64_t area = 0;
    for (size_t i = 0; i < left.count; ++i) {
        const PixelRect& piece = left.pieces[i];
        area += int64_t{piece.w} * piece.h;
        EXPECT_EQ(piece.Intersection(whole), piece);
        // Each pair is tested once. Without this check, the sum of the areas could hide an
        // overlap.
        for (size_t j = i + 1; j < left.count; ++j) EXPECT_TRUE(piece.Intersection(left.pieces[j]).isEmpty());
    }
    // Cutting out all four squares would leave 90000 - 19600 = 70400 pixels. The limit forces more
    // than that to be kept, but at least something must have been cut.
    EXPECT_GT(area, 300 * 300 - 4 * 70 * 70);
    EXPECT_LT(area, 300 * 300);
}

TEST(OcclusionTest, AWindowOverTheFieldLeavesTheSamePictureWithLessDrawn) {
    // The field lies entirely inside the window: its fill spans 100 to 300 both ways, the window
    // 20 to 700 across and 72 to 1172 down. Painting with and without it must therefore give equal
    // pixels and equally many log entries.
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
        // Drawings wait until the pixels are read, so the log can be counted only after this.
        const Bitmap frame = *display.ReadPixels();
        return std::pair(frame.pixels, log.entries.size());
    };
    const auto [withField, drawnWithField] = paint(true);
    const auto [alone, drawnAlone] = paint(false);
    EXPECT_THAT(withField, ElementsAreArray(alone));
    EXPECT_EQ(drawnWithField, drawnAlone) << "the field under the window reached the pixels";
}

TEST(OcclusionTest, TheFieldRoundAWindowLooksAsIfDrawnWhole) {
    // Drawn one at a time, by reading the pixels after each, nothing waits to be covered and everything is drawn
    // whole: the picture that results must be the same.
    const auto paint = [](bool isEachAlone) {
        const Texture tile(Quarters(8));
        Display display({.offScreenWidth = 360, .offScreenHeight = 640});
        DrawLog log;
        Canvas& canvas = display.BeginFrame();
        // Called after each drawing but the last, which the final read draws in both runs.
        const auto drawn = [&] {
            if (isEachAlone) (void)display.ReadPixels();
        };
        canvas.FillRect({0, 0, 720, 1280}, Color::FromRgb(0x208040));
        drawn();
        // The pictures and the band stick out from under the window, and some run off the screen.
        // They get cut, and a scaled or see-through one shows at once if a piece is sampled or
        // blended differently from the whole.
        canvas.DrawTexture(tile, {-40, 300, 256, 256}, {.color = {1, 1, 1, 0.5f}});
        drawn();
        canvas.DrawTexture(tile, {600, 40, 200, 300});
        drawn();
        canvas.FillRect({0, 1000, 720, 200}, {0.8f, 0.2f, 0.1f, 0.6f});
        drawn();
        canvas.FillRect({0, 0, 720, 1280}, {0, 0, 0, 0.7f});
        drawn();
        canvas.FillRect({20, 72, 680, 1100}, Color::FromRgb(0x4030a0));
        drawn();
        const Bitmap frame = *display.ReadPixels();
        int64_t area = 0;
        for (const DrawLog::Entry& entry : log.entries) {
            // Counts only what lies inside the clip, as a trimmed drawing may keep its full area
            // and be narrowed by its clip alone.
            const PixelRect visible = entry.area.Intersection(entry.clip);
            area += int64_t{visible.w} * visible.h;
        }
        return std::pair(frame.pixels, area);
    };
    const auto [trimmed, trimmedArea] = paint(false);
    const auto [whole, wholeArea] = paint(true);
    EXPECT_THAT(trimmed, ElementsAreArray(whole));
    // The surface has half the canvas's size each way, so the window takes 340 * 550 = 187000 of
    // its 230400 pixels. Ground and dimming can each shrink to about 43400.
    EXPECT_LT(trimmedArea * 2, wholeArea) << "the field under the window reached the pixels";
}

}  // namespace
}  // namespace vask
