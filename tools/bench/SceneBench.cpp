/*
 * Times one engine step, without drawing, over a thousand objects that each run an update, a
 * coroutine and an endless scale tween.
 */
#include "bench/Budget.h"
#include "engine/Engine.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Motions.h"

namespace vask {
namespace {

/// As busy as a monster: it moves in every frame, thinks in every frame, and pulses.
class Wanderer final : public Component {
    void OnStart() override {
        StartRoutine(TurnAtTheEdge());
        ScaleTo(object(), 1.2f, 0.5f).Endless(Loop::Yoyo).Play(this);
    }

    void OnUpdate() override { object().localPosition += velocity_ * DeltaTime(); }

    Routine TurnAtTheEdge() {
        for (;;) {
            co_await NextFrame();
            // The product grows by 10 a second (3 * 3 + 1 * 1). Reversing flips its sign, so it
            // must climb from about -10 past 10 before the next turn.
            if (Dot(object().localPosition, velocity_) > 10) velocity_ = -velocity_;
        }
    }

    Vec2 velocity_{3, 1};
};

void StepThousandMovingObjects(benchmark::State& state) {
    SetBudget(state, 0.3);
    Engine engine({});
    for (int i = 0; i < 1000; ++i) Stage::Get().scene().AddChild("wanderer").Add<Wanderer>();
    engine.Step();
    for (auto _ : state) engine.Step();
}
BENCHMARK(StepThousandMovingObjects);

}  // namespace
}  // namespace vask
