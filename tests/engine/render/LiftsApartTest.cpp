/*
 * Checks LiftsApart, which returns for each box, in the order given, how far it must rise to stand
 * a gap clear of those below. Here y grows upwards.
 */
#include "engine/render/LiftsApart.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

struct Crowd {
    const char* what;
    std::vector<Rect> boxes;
    std::vector<float> lifts;
};

TEST(LiftsApartTest, RaisesEachBoxJustClearOfThoseBelow) {
    constexpr float kGap = 0.25f;
    // In the case of the wide box, its foot starts at 0.6 and the higher neighbour's top is 1.5;
    // with the gap it must stand at 1.75, a lift of 1.15.
    const Crowd crowds[] = {
        {"nobody", {}, {}},
        {"apart already", {{0, 0, 2, 1}, {3, 0, 2, 1}, {0, 2, 2, 1}}, {0, 0, 0}},
        {"touching edges", {{0, 0, 2, 1}, {2, 0, 2, 1}, {0, 1, 2, 1}}, {0, 0, 0}},
        {"the upper of two climbs", {{0, 0.5f, 2, 1}, {1, 0, 2, 1}}, {0.75f, 0}},
        {"three on one spot stack up", {{0, 0, 2, 1}, {0, 0, 2, 1}, {0, 0, 2, 1}}, {0, 1.25f, 2.5f}},
        {"a wide one clears both", {{0, 0, 1, 1}, {2, 0.5f, 1, 1}, {0, 0.6f, 3, 1}}, {0, 0, 1.15f}},
        // The last clears the third, lands on the raised second, which it had passed, and must climb again.
        {"a climb into one passed",
         {{0, 0, 1, 1}, {0, 0, 1.5f, 1}, {2, 0.1f, 1, 1}, {1, 0.2f, 2, 1}},
         {0, 1.25f, 0, 2.3f}},
    };
    for (const Crowd& crowd : crowds) {
        EXPECT_THAT(LiftsApart(crowd.boxes, kGap), testing::Pointwise(testing::FloatEq(), crowd.lifts)) << crowd.what;
    }
}

}  // namespace
}  // namespace vask
