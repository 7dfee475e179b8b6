#include "model/hero/StatPoints.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

TEST(StatPoints, PlusAddsTheStepButNoMoreThanIsFreeOrFits) {
    const struct {
        int64_t pending, step, stillFree, room, after;
    } cases[] = {
        {0, 10, 100, 1'000, 10},   // a whole step
        {40, 100, 25, 1'000, 65},  // only what is still free
        {90, 100, 500, 120, 120},  // up to the stat's cap
        {50, 10, 0, 1'000, 50},    // nothing free: nothing changes
    };
    for (const auto& [pending, step, stillFree, room, after] : cases) {
        EXPECT_EQ(PendingAfterRaise(pending, step, stillFree, room), after) << pending << " + " << step;
    }
}

TEST(StatPoints, MinusTakesOffTheStepDownToNone) {
    EXPECT_EQ(PendingAfterLower(250, 100), 150);
    EXPECT_EQ(PendingAfterLower(30, 100), 0);
}

}  // namespace
}  // namespace vask
