/*
 * Walks one picture through a run of frames and checks when the cache reports it as resizing. Each
 * EndFrame closes a frame, and answers depend on the frames before.
 */
#include "engine/render/device/RepaintCache.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

constexpr size_t kScreenPixels = size_t{720} * 1280;

// A change of size marks the picture, and the mark outlasts the change for as long as the picture
// is asked about in every frame.
TEST(RepaintCacheTest, APictureThatGrowsIsResizingUntilItIsNoLongerDrawn) {
    RepaintCache cache;
    const TextureData picture(Bitmap(8, 8));
    const auto drawnAt = [&](int side) {
        return cache.IsResizing(picture, {.source = {0, 0, 8, 8}, .width = side, .height = side});
    };
    const auto otherPart = [&](int side) {
        return cache.IsResizing(picture, {.source = {0, 0, 4, 4}, .width = side, .height = side});
    };

    EXPECT_FALSE(drawnAt(16)) << "first seen";
    cache.EndFrame(kScreenPixels);
    EXPECT_FALSE(drawnAt(16)) << "the same size again";
    EXPECT_TRUE(drawnAt(32)) << "a size that it did not have in the frame before";
    cache.EndFrame(kScreenPixels);
    EXPECT_TRUE(drawnAt(20)) << "growing";
    EXPECT_FALSE(otherPart(20)) << "another part of the picture is another picture";
    EXPECT_TRUE(drawnAt(20)) << "the same answer within a frame";
    cache.EndFrame(kScreenPixels);
    EXPECT_TRUE(drawnAt(20)) << "at rest, as it was while growing";
    cache.EndFrame(kScreenPixels);
    // The second call closes a frame in which nobody asked, which drops the picture's past.
    cache.EndFrame(kScreenPixels);
    EXPECT_FALSE(drawnAt(20)) << "after a frame unseen, it starts afresh";
}

}  // namespace
}  // namespace vask
