/*
 * Feeds lists of drawings to a frame comparison and checks which parts of the screen it asks to
 * have drawn again: everything, nothing or a few areas. Each call to Compare is judged against the
 * frame given in the call before it and then takes that frame's place, so the order of the calls
 * is part of the test. Partial answers need the same pixel buffer as before and a frame whose
 * first drawings are solid fills that cover it entirely.
 */
#include "engine/render/device/FrameChanges.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/RenderTest.h"

namespace vask {
namespace {

using testing::UnorderedElementsAre;

constexpr int kWidth = 40;
constexpr int kHeight = 60;
constexpr PixelRect kAll{0, 0, kWidth, kHeight};
const Pixel kBlack{.a = 255};
// Only its address matters: it tells one pixel buffer from another.
const int kPixels = 0;  ///< Stands for the pixels drawn on.

// Solid only at full alpha, since just then does a fill replace whatever the pixels held before.
DrawnThing Fill(const PixelRect& area, Pixel color = kBlack) {
    return {.clip = kAll, .area = area, .color = color, .isSolid = color.a == 255};
}

// The tint is half clear, so such a picture cannot be drawn twice over itself without changing the
// result.
DrawnThing Picture(uint64_t id, const PixelRect& area) {
    return {.clip = kAll, .area = area, .textureId = id, .recipe = {.tint = {255, 255, 255, 128}}};
}

/// Compares a copy, as the blitter hands over a vector that it fills again.
Redraw Compare(FrameChanges& changes, std::vector<DrawnThing> frame, const void* pixels = &kPixels) {
    return changes.Compare({pixels, kWidth, kHeight}, frame);
}

TEST(FrameChangesTest, OnlyWhatChangedSinceTheLastFrameOnTheSamePixelsIsDrawn) {
    const int otherPixels = 0;
    const std::vector<DrawnThing> frame{Fill(kAll), Picture(7, {5, 5, 10, 10}), Picture(8, {20, 30, 4, 4})};
    // Each variant is copied from an earlier one, so that neighbouring calls below differ in as
    // little as possible.
    std::vector<DrawnThing> moved = frame;
    moved[1].area.x = 6;
    std::vector<DrawnThing> otherPicture = moved;
    otherPicture[2].textureId = 9;
    std::vector<DrawnThing> turned = otherPicture;
    turned[2].rotation = 10;
    std::vector<DrawnThing> large = otherPicture;
    large[1].area = {0, 0, kWidth, 40};
    std::vector<DrawnThing> clipped = otherPicture;
    clipped[1].clip = {0, 0, 8, 8};

    FrameChanges changes;
    EXPECT_TRUE(Compare(changes, frame).isWhole) << "the first";
    EXPECT_TRUE(Compare(changes, frame).isNothing());
    EXPECT_TRUE(Compare(changes, frame).isNothing());
    // The old place must be painted over and the new one drawn, so both are reported.
    EXPECT_THAT(Compare(changes, moved).areas, UnorderedElementsAre(PixelRect{5, 5, 10, 10}, PixelRect{6, 5, 10, 10}));
    EXPECT_TRUE(Compare(changes, moved).isNothing());
    EXPECT_THAT(Compare(changes, otherPicture).areas,
                UnorderedElementsAre(PixelRect{20, 30, 4, 4}, PixelRect{20, 30, 4, 4}))
        << "another picture of the same size in the same place";
    // The new area is cut by its clip: x from 6 to 8 and y from 5 to 8 leave {6, 5, 2, 3}. The old
    // one counts in full.
    EXPECT_THAT(Compare(changes, clipped).areas, UnorderedElementsAre(PixelRect{6, 5, 10, 10}, PixelRect{6, 5, 2, 3}));
    EXPECT_TRUE(Compare(changes, turned).isWhole) << "a turned picture reaches past its area";
    // Whole again, because the picture that has to go was the turned one.
    EXPECT_TRUE(Compare(changes, otherPicture).isWhole);
    // The new area alone has 40 * 40 = 1600 of the 2400 pixels.
    EXPECT_TRUE(Compare(changes, large).isWhole) << "most of the screen";
    EXPECT_TRUE(Compare(changes, large, &otherPixels).isWhole) << "other pixels";
    EXPECT_TRUE(Compare(changes, large, nullptr).isWhole);
    // Twice the same null is still no match, unlike twice the same buffer.
    EXPECT_TRUE(Compare(changes, large, nullptr).isWhole) << "no pixels that keep what is drawn";
    EXPECT_TRUE(Compare(changes, large).isWhole);
    changes.Forget();
    EXPECT_TRUE(Compare(changes, large).isWhole) << "forgotten";
    EXPECT_TRUE(Compare(changes, {Fill(kAll)}).isWhole) << "fewer drawings";

    std::vector<DrawnThing> many{Fill(kAll)};
    for (int i = 0; i < 10; ++i) many.push_back(Picture(10 + i, {i, 2 * i, 2, 2}));
    Compare(changes, many);
    // The background has no texture id and stays as it was. Ten changed pictures would give twenty
    // areas, so they are joined into one box, from (0, 0) to the last picture's corner at (9 + 2,
    // 18 + 2).
    for (DrawnThing& thing : many) thing.textureId += thing.textureId ? 100 : 0;
    EXPECT_THAT(Compare(changes, many).areas, UnorderedElementsAre(PixelRect{0, 0, 11, 20})) << "one round them all";
}

TEST(FrameChangesTest, AFrameThatDoesNotFirstPaintOverEveryPixelIsDrawnWhole) {
    // Drawn again, a see-through picture over what the frame left would not leave what the frame left.
    const struct {
        const char* name;
        std::vector<DrawnThing> cover;
    } cases[] = {
        {"nothing under it", {}},
        {"a background short of a row", {Fill({0, 0, kWidth, kHeight - 1})}},
        {"a see-through background", {Fill(kAll, {.a = 200})}},
        {"fills that overlap as much as the missing part",
         {Fill({0, 0, kWidth, 30}), Fill({0, 20, kWidth, 30}), Fill({0, 50, kWidth, 0})}},
        {"a picture under the fills", {Picture(3, kAll), Fill(kAll)}},
        {"a background clipped short", {{.clip = {0, 0, kWidth, 50}, .area = kAll, .color = kBlack, .isSolid = true}}},
    };
    // In the case of overlapping fills the areas add up to 2 * 40 * 30 = 2400, the size of the
    // screen, yet rows 50 to 59 are bare: a plain sum of areas would be fooled.
    for (const auto& [name, cover] : cases) {
        std::vector<DrawnThing> frame = cover;
        frame.push_back(Picture(7, {5, 5, 10, 10}));
        FrameChanges changes;
        // The first comparison is whole for any frame, so only the repeats show that the cover is
        // refused.
        for (int time = 0; time < 3; ++time) EXPECT_TRUE(Compare(changes, frame).isWhole) << name;
    }

    const struct {
        const char* name;
        std::vector<DrawnThing> cover;
    } covers[] = {
        {"fills side by side", {Fill({0, 0, kWidth, 20}), Fill({0, 20, kWidth, 40})}},
        {"bars that overlap at the corners round a background",
         {Fill({0, 0, kWidth, 5}), Fill({0, 0, 3, kHeight}), Fill({0, 55, kWidth, 5}), Fill({37, 0, 3, kHeight}),
          Fill({3, 5, 34, 50})}},
        {"a background larger than the screen", {Fill({-5, -5, kWidth + 10, kHeight + 10})}},
    };
    // The bars and the background add up to 2460 pixels. The four corners of 3 by 5 are counted
    // twice, which accounts for the 60 too many, so the cover is complete.
    for (const auto& [name, cover] : covers) {
        std::vector<DrawnThing> frame = cover;
        frame.push_back(Picture(7, {5, 5, 10, 10}));
        FrameChanges changes;
        // This one only stores the frame. The next has something to compare with.
        Compare(changes, frame);
        EXPECT_TRUE(Compare(changes, frame).isNothing()) << name;
    }
}

}  // namespace
}  // namespace vask
