/*
 * Runs coroutines on a component and checks on which frame each wait ends, and what ends a routine
 * early. The component notes every step with the frame number, so one string proves both order and
 * timing. The expected numbers rest on 60 frames to a second.
 */
#include "engine/scene/Clock.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

struct Waiter : Component {
    Routine Waits() {
        Note("begin");
        co_await NextFrame();
        Note("frame");
        co_await Inner();
        co_await Until([this] { return isReady; });
        Note("ready");
        co_await EndOfFrame();
        Note("end");
    }

    Routine Inner() {
        co_await Seconds(0.5f);
        Note("half");
    }

    Routine Count() {
        // The wait sits in the loop's step, so the first count happens at once, inside
        // StartRoutine. The handle is assigned after that returns, so stopAt has to be at least 2
        // for Stop to reach the routine.
        for (;; co_await NextFrame()) {
            if (++count == stopAt) handle.Stop();
        }
    }

    Routine Sleep(bool isScaled) {
        if (isScaled) co_await Seconds(0.1f);
        if (!isScaled) co_await UnscaledSeconds(0.1f);
        Note(isScaled ? "scaled" : "unscaled");
    }

    void Note(std::string_view what) { notes += fmt::format("{}@{} ", what, Clock::Get().frame()); }

    std::string notes;
    RoutineHandle handle;
    bool isReady = false;
    int count = 0;
    int stopAt = 0;
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsAtOnceAndResumesOnTheRightFrames) {
    Waiter& waiter = AddObject().Add<Waiter>();
    const RoutineHandle handle = waiter.StartRoutine(waiter.Waits());
    StepFrames(40);
    waiter.isReady = true;
    StepFrames();
    // Half a second is 30 frames, so the wait begun on frame 1 ends on 31. The flag is set after
    // frame 40 and seen on 41, and the end of that frame still counts as 41.
    EXPECT_EQ(waiter.notes, "begin@0 frame@1 half@31 ready@41 end@41 ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, OnlyScaledWaitsFollowTheTimeScale) {
    Waiter& waiter = AddObject().Add<Waiter>();
    Clock::Get().timeScale = 0.05f;
    waiter.StartRoutine(waiter.Sleep(true));
    waiter.StartRoutine(waiter.Sleep(false));
    StepSeconds(3);
    // At a scale of 0.05, 0.1 scaled seconds take 2 real ones, or 120 frames. The unscaled wait
    // takes 6.
    EXPECT_EQ(waiter.notes, "unscaled@6 scaled@120 ");
}

TEST_F(RoutineTest, EndsWhenStoppedOrHiddenEvenForAMoment) {
    SceneObject& parent = AddObject();
    Waiter& hidden = parent.AddChild("child").Add<Waiter>();
    Waiter& stopped = AddObject().Add<Waiter>();
    stopped.stopAt = 3;
    hidden.StartRoutine(hidden.Count());
    stopped.handle = stopped.StartRoutine(stopped.Count());

    StepFrames();
    // Hiding the parent is enough to end the child's routine, and showing it again does not revive
    // it: the count stays at 2.
    parent.Hide();
    parent.Show();
    StepFrames(5);
    EXPECT_EQ(hidden.count, 2);
    EXPECT_EQ(stopped.count, 3);
}

TEST_F(RoutineTest, DelayedCallSurvivesHidingButNotDestruction) {
    Waiter& hidden = AddObject().Add<Waiter>();
    Waiter& destroyed = AddObject().Add<Waiter>();
    hidden.CallAfter(0.5f, [&] { hidden.Note("hidden"); });
    // Writes to the other component's notes, which outlive this one, so a call that wrongly fired
    // would be seen.
    destroyed.CallAfter(0.5f, [&] { hidden.Note("destroyed"); });
    destroyed.StartRoutine(destroyed.Waits());
    hidden.object().Hide();
    Destroy(destroyed.object());
    StepSeconds(1);
    EXPECT_EQ(hidden.notes, "hidden@30 ");
}

TEST_F(RoutineTest, AStallIsNotOneHugeStep) {
    engine->Step(3600);
    EXPECT_FLOAT_EQ(DeltaTime(), Clock::kLongestFrame);
    EXPECT_DOUBLE_EQ(Clock::Get().realTime(), 3600);
}

}  // namespace
}  // namespace vask
