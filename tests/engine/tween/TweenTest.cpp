/*
 * Checks the easing curves and then the tweens built on them: order, loops, time scales, lifetimes
 * and shakes. Tweens are described by a chain of calls and started by Play with an owner, after
 * which they move only when Tweener::Step is called. The fixture's Pass stands in for frames, so a
 * test decides exactly how much time goes by and can compare most results without tolerance.
 * Targets and owner are members of the fixture and outlive the tweens of a test, except where a
 * test destroys one on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/math/Random.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Motions.h"
#include "engine/tween/Tweener.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

struct Tinted : Tracked {
    Color color{1, 1, 1, 1};
};

class TweenTest : public EngineTest {
protected:
    // Step takes scaled time first and unscaled time second; here both run alike.
    void Pass(float seconds) { Tweener::Get().Step(seconds, seconds); }

    Tracked owner;
    Tinted tinted;
    SceneObject& object = Stage::Get().scene().AddChild("moved");
};

TEST(EaseTest, CurvesRunFromZeroToOneThroughKnownPoints) {
    const std::pair<Ease, float> kHalfWay[] = {
        {Ease::Linear, 0.5f},    {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},   {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f}, {Ease::InOutQuart, 0.5f}, {Ease::OutBack, 1.0877f}, {Ease::OutBounce, 0.765625f}};
    for (const auto& [ease, halfWay] : kHalfWay) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0), 0);
        EXPECT_NEAR(Evaluate(ease, 0.5f), halfWay, 1e-4);
        EXPECT_EQ(Evaluate(ease, 1), 1);
        // Neighbouring points 0.01 apart may differ by 0.06, which allows a slope of 6 but catches
        // a jump between the pieces of a curve such as OutBounce.
        for (float t = 0; t < 0.99f; t += 0.01f) EXPECT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.01f), 0.06f);
    }
}

// The joined fade lasts 2 seconds, so the first group ends at 2 and not when its move does at 1.
// Then come "a", a wait until 3, a move until 4 and "b".
TEST_F(TweenTest, StepsStartFromWhereTheLastOneEndedEvenWithinOneLongFrame) {
    std::string calls;
    const Tween tween = Sequence()
                            .Then(MoveBy(object, {200, 0}, 1))
                            .Join(FadeTo(tinted, 0, 2))
                            .Call([&] { calls += "a"; })
                            .Wait(1)
                            .Then(MoveBy(object, {-50, 0}, 1))
                            .Call([&] { calls += "b"; })
                            .Play(&owner);
    // Set after Play and still the start of the move, which ends at 10 + 200 = 210: a step reads
    // its start when it begins.
    object.localPosition = {10, 0};
    Pass(1);
    EXPECT_EQ(object.localPosition.x, 210);
    // Half of the fade's time has passed and three quarters of its way is done, as under OutQuad,
    // leaving 1 - 0.75.
    EXPECT_EQ(tinted.color.a, 0.25f);
    EXPECT_EQ(calls, "");
    EXPECT_TRUE(tween.IsRunning());

    // One step runs through all that remains. The second move starts from 210, where the first
    // ended, and so stops at 160.
    Pass(100);
    EXPECT_EQ(object.localPosition.x, 160);
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, LoopsAndFlashesFollowTheirPasses) {
    float restart = 0, yoyo = 0, endless = 0, flash = 0;
    ChangeTo(owner, restart, 1, 1).Eased(Ease::Linear).Looped(2, Loop::Restart).Play(&owner);
    ChangeTo(owner, yoyo, 1, 1).Eased(Ease::Linear).Looped(2, Loop::Yoyo).Play(&owner);
    ChangeTo(owner, endless, 1, 1).Eased(Ease::Linear).Delayed(1).Endless(Loop::Yoyo).Play(&owner);
    ChangeTo(owner, flash, 1, 3).Flashing(2).Play(&owner);

    // Time adds up over the rows to 0.25, 1.25 and 1002.25 seconds. At 1.25 the yoyo is a quarter
    // into its way back, hence 0.75. The endless one starts a second late, so at the end it is
    // 1001.25 passes in; pass 1001 is odd and runs backwards, giving 0.75 again. The flash also
    // swings back at 1.25 but ends on its target.
    const float kRows[][5] = {
        // seconds passing, then the four values
        {0.25f, 0.25f, 0.25f, 0, 0.25f},
        {1, 0.25f, 0.75f, 0.25f, 0.75f},
        {1001, 1, 0, 0.75f, 1},
    };
    for (const auto& row : kRows) {
        Pass(row[0]);
        EXPECT_FLOAT_EQ(restart, row[1]);
        EXPECT_FLOAT_EQ(yoyo, row[2]);
        EXPECT_FLOAT_EQ(endless, row[3]);
        EXPECT_FLOAT_EQ(flash, row[4]);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    MoveXTo(object, 1, 1).Play(&owner);
    MoveYTo(object, 1, 1).Unscaled().Play(&owner);
    Tweener::Get().Step(0, 1);
    EXPECT_EQ(object.localPosition, (Vec2{0, 1}));
}

// Four tweens must stop without completing or calling: one loses its owner, one its target, and
// one is cleared by KillTweens. The tint of another target must go on.
TEST_F(TweenTest, DiesWithItsOwnerOrTargetAndWhenItsTargetIsCleared) {
    const auto fail = [] { ADD_FAILURE() << "a dead tween completed"; };
    {
        Tinted gone;
        FadeTo(tinted, 0, 1).OnComplete(fail).Play(&gone);
        Sequence().Call(fail).Then(FadeTo(gone, 0, 1)).Play(&owner);
    }
    ScaleTo(object, 2, 1).OnComplete(fail).Play(&owner);
    const Tween other = TintTo(tinted, {1, 0, 0, 1}, 2).Play(&owner);
    KillTweens(object);
    Pass(1);
    // The tint aims at alpha 1 as well, so a lower alpha could only come from the fade whose owner
    // is gone.
    EXPECT_EQ(tinted.color.a, 1);
    EXPECT_EQ(object.scale, (Vec2{1, 1}));
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(TweenTest, ACallMayKillItsOwnTweenAndStartOthers) {
    int started = 0;
    Tween tween;
    const auto replace = [&] {
        // Kills the tween whose call is running and starts a hundred more, so the set of tweens
        // changes while it is being stepped. The new ones wait for the next step, which is why
        // started is still 0 after the first Pass. The rotation takes no time and would show at
        // once if the kill came too late.
        tween.Kill();
        for (int i = 0; i < 100; ++i) Sequence().Call([&] { ++started; }).Play(&owner);
    };
    tween = Sequence().Call(replace).Then(RotateTo(object, 90, 0)).Play(&owner);
    Pass(1);
    EXPECT_EQ(started, 0);
    Pass(1);
    EXPECT_EQ(started, 100);
    EXPECT_EQ(object.rotation, 0);
}

TEST_F(TweenTest, PunchAndJumpPeakHalfWayAndComeBack) {
    Sequence()
        .Then(PunchScale(object, {0.5f, 0.25f}, 0.1f))
        .Join(Jump(object, 2, 0.1f).Eased(Ease::Linear))
        .Play(&owner);
    // Half of 0.1 seconds is the peak: scale 1 + 0.5 by 1 + 0.25, and the full jump height of 2.
    Pass(0.05f);
    EXPECT_EQ(object.scale, (Vec2{1.5f, 1.25f}));
    EXPECT_EQ(object.localPosition, (Vec2{0, 2}));
    Pass(0.05f);
    EXPECT_EQ(object.scale, (Vec2{1, 1}));
    EXPECT_EQ(object.localPosition, Vec2{});
}

TEST_F(TweenTest, OverlappingShakesLeaveNoDriftAndSpareTheGamesLuck) {
    // A copy, not a reference: it stays where the game's generator stood, so the last check fails
    // if a shake drew a number from it.
    Random untouched = GameRandom::Get();
    float farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        // The second shake begins at frame 20, while the first still has 40 of its 60 frames to
        // go. Both are over by about frame 80 of 90, when the object must be back at its start.
        if (frame == 0 || frame == 20) Shake(object, 1, {.strength = 0.5f, .vibrato = 50}).Play(&owner);
        Pass(1 / 60.0f);
        farthest = std::max(farthest, object.localPosition.Length());
    }
    EXPECT_GT(farthest, 0.25f);
    EXPECT_LT(farthest, 1);
    EXPECT_LT(object.localPosition.Length(), 1e-5f);
    EXPECT_EQ(GameRandom::Get().Next(), untouched.Next());
}

}  // namespace
}  // namespace vask
