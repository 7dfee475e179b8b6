/*
 * Checks how PictureBudget counts the bytes of kept pictures and lets go of those longest unseen
 * once the total is over the limit and a grace of frames has passed. A KeptPicture is handed no
 * budget: Keep counts it with the one that exists at the time. BeginFrame starts a new frame and
 * Use marks a picture as seen in it, so the tests play frames by calling the first and then the
 * second for whatever is in sight.
 */
#include "engine/render/PictureBudget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Display.h"
#include "engine/text/TextBlock.h"
#include "support/TextTest.h"

namespace vask {
namespace {

constexpr int kMebibyteSide = 512;  ///< A square picture of this side takes a mebibyte.

// At four bytes a pixel, 512 x 512 x 4 is 1048576 bytes, so the tests can turn bytes into pictures
// with a shift by 20.
Texture Mebibyte() {
    return Texture(Bitmap(kMebibyteSide, kMebibyteSide, {.a = 255}));
}

/// Counts `frames` frames in which only `drawn` are drawn.
void PassFrames(PictureBudget& budget, int64_t frames, std::vector<KeptPicture*> drawn) {
    for (int64_t frame = 0; frame < frames; ++frame) {
        budget.BeginFrame();
        // Must follow BeginFrame, so that the use counts for the new frame and not the last one.
        for (KeptPicture* picture : drawn) picture->Use();
    }
}

std::vector<bool> HeldOf(const std::vector<KeptPicture>& pictures) {
    std::vector<bool> held(pictures.size());
    for (size_t index = 0; index < pictures.size(); ++index) held[index] = static_cast<bool>(pictures[index]);
    return held;
}

TEST(PictureBudget, LetsGoTheLongestUnseenOnceOverAndOnlyAfterTheGrace) {
    PictureBudget budget;
    constexpr int kOver = 2;
    // As many pictures as fill the budget exactly, and two more.
    constexpr int kCount = static_cast<int>(PictureBudget::kBudgetBytes >> 20) + kOver;
    std::vector<KeptPicture> pictures(kCount);
    for (KeptPicture& picture : pictures) picture.Keep(Mebibyte());  // The first is the oldest.
    // The spare room also keeps the pointers in inSight valid when two more pictures are added
    // further down, as the vector need not grow again.
    pictures.reserve(size_t{4} * kCount);                            // Each moves, and keeps its place in the order.
    std::vector<KeptPicture*> inSight;
    // Leaves out the first two, which go unseen from here on.
    for (int index = kOver; index < kCount; ++index) inSight.push_back(&pictures[index]);
    EXPECT_EQ(budget.bytes(), size_t{kCount} << 20);

    PassFrames(budget, PictureBudget::kGraceFrames, inSight);
    EXPECT_EQ(HeldOf(pictures), std::vector<bool>(kCount, true)) << "within the grace";
    // One frame past the grace is enough. Just the two unseen pictures go, which brings the total
    // exactly to the budget.
    PassFrames(budget, 1, inSight);
    std::vector<bool> expected(kCount, true);
    expected[0] = expected[1] = false;
    EXPECT_EQ(HeldOf(pictures), expected);
    EXPECT_EQ(budget.bytes(), PictureBudget::kBudgetBytes);

    // What is in sight stays, even over the budget.
    for (int index = 0; index < kOver; ++index) inSight.push_back(&pictures.emplace_back());
    // The two new pictures replace the two let go, so the total is over by two again, but this
    // time each held picture is used in each frame.
    for (int index = kCount; index < kCount + kOver; ++index) pictures[index].Keep(Mebibyte());
    PassFrames(budget, 3 * PictureBudget::kGraceFrames, inSight);
    EXPECT_EQ(budget.bytes(), size_t{kCount} << 20);
    EXPECT_TRUE(pictures.back());
}

TEST(PictureBudget, ACopyStartsEmptyAndWhatOutlivesTheBudgetIsHeld) {
    std::vector<KeptPicture> pictures(2);
    {
        PictureBudget budget;
        pictures[0].Keep(Mebibyte());
        // A copy holds no picture and adds nothing to the count; a move, further down, hands the
        // picture over and leaves the count unchanged.
        const KeptPicture copy = pictures[0];
        EXPECT_FALSE(copy);
        EXPECT_TRUE(pictures[0]);
        pictures[1] = pictures[0];
        EXPECT_FALSE(pictures[1]);
        EXPECT_EQ(budget.bytes(), size_t{1} << 20);

        pictures[1] = std::move(pictures[0]);
        EXPECT_TRUE(pictures[1]);
        EXPECT_FALSE(pictures[0]);
        EXPECT_EQ(budget.bytes(), size_t{1} << 20);
        pictures[1].Drop();
        EXPECT_EQ(budget.bytes(), 0u);
        // Kept while the budget still exists and left so at the end of the block, to show that the
        // picture outlives it.
        pictures[0].Keep(Mebibyte());
    }
    EXPECT_TRUE(pictures[0].Use());
    pictures[1].Keep(Mebibyte());  // Without a budget, simply held.
    EXPECT_TRUE(pictures[1]);
}

using PictureBudgetTextTest = TextTest;

TEST_F(PictureBudgetTextTest, ATextThatWasLetGoIsPaintedAgainTheSame) {
    TextBlock block;
    block.text = "Vaskholm";
    block.style.size = 40;
    const auto paint = [&] {
        Display& display = Display::Get();
        block.Draw(display.BeginFrame(), {.pivot = {20, 20}}, kWhite);
        Bitmap frame = *display.ReadPixels();
        display.Present();
        return frame;
    };
    PictureBudget& budget = PictureBudget::Get();
    const Bitmap before = paint();
    // What painting the text added, used below to show that the text's picture went and came back.
    const size_t textBytes = budget.bytes();
    ASSERT_GT(textBytes, 0u);

    // These fill the budget by themselves, so the text puts it over. As the one picture not in
    // sight, the text is what must go.
    std::vector<KeptPicture> others(PictureBudget::kBudgetBytes >> 20);
    std::vector<KeptPicture*> inSight;
    for (KeptPicture& other : others) {
        other.Keep(Mebibyte());
        inSight.push_back(&other);
    }
    PassFrames(budget, PictureBudget::kGraceFrames + 1, inSight);
    EXPECT_EQ(budget.bytes(), PictureBudget::kBudgetBytes) << "the text was let go";
    EXPECT_EQ(paint(), before);
    // Painting the text again counts its picture anew. The others were in use until just now, so
    // they are still within the grace and stay.
    EXPECT_EQ(budget.bytes(), PictureBudget::kBudgetBytes + textBytes);
}

}  // namespace
}  // namespace vask
