#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace vask {
namespace {

using Kind = InputEvent::Kind;

TEST(Input, ATapAndABackPressShorterThanAFrameAreSeenForOneFrame) {
    Input input;
    input.PressFinger({10, 20});
    input.LiftFinger({10, 20});
    input.PressBack();
    input.BeginFrame();
    EXPECT_EQ(input.newPrimaryTouch(), (Vec2{10, 20}));
    EXPECT_FALSE(input.primaryTouch());
    EXPECT_TRUE(input.isBackPressed());

    input.BeginFrame();
    EXPECT_FALSE(input.newPrimaryTouch());
    EXPECT_FALSE(input.isBackPressed());
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnoredUntilItIsLifted) {
    Input input;
    input.SetMultiTouch(false);
    input.PressFinger({1, 1}, 0);
    input.PressFinger({2, 2}, 1);
    input.LiftFinger({1, 1}, 0);
    input.MoveFinger({3, 3}, 1);
    input.LiftFinger({3, 3}, 1);
    input.BeginFrame();
    EXPECT_EQ(input.events().size(), 2u);
}

TEST(Input, GoingToTheBackgroundCancelsFingersAndPausesOnce) {
    Input input;
    Tracked owner;
    std::vector<bool> pauses;
    input.pauseChanged.Connect(&owner, [&](bool isPaused) { pauses.push_back(isPaused); });
    input.PressFinger({1, 1});
    for (const Kind kind : {Kind::Foreground, Kind::Background, Kind::Background, Kind::Foreground}) input.Post({kind});
    input.BeginFrame();
    EXPECT_TRUE(input.touches().empty());
    EXPECT_EQ(pauses, (std::vector{true, false}));
}

}  // namespace
}  // namespace vask
