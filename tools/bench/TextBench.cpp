#include "app/ApplicationConfig.h"
#include "bench/Budget.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Stage.h"
#include "engine/text/WorldLabel.h"

namespace vask {
namespace {

/// Labels in rows across the whole screen.
std::vector<Ref<WorldLabel>> AddLabels(int count, float size) {
    constexpr int kColumns = 10;
    std::vector<Ref<WorldLabel>> labels;
    for (int i = 0; i < count; ++i) {
        SceneObject& object = Stage::Get().scene().AddChild("label");
        const int column = i % kColumns;
        const int row = i / kColumns;
        object.localPosition = {static_cast<float>(column * 2 - 9), static_cast<float>(row - 15)};
        labels.emplace_back(object.Add<WorldLabel>())->SetStyle({.size = size});
    }
    return labels;
}

/// Far worse than a real fight, where a number keeps its text for as long as it shows.
void DrawNamesAndEverChangingNumbers(benchmark::State& state) {
    SetBudget(state, 8);
    Engine engine(Configure({})->engine);
    Stage::Get().scene().AddChild("camera").Add<Camera>();
    for (const Ref<WorldLabel>& name : AddLabels(300, 19)) name->SetText("Grey Wolf");
    const std::vector<Ref<WorldLabel>> numbers = AddLabels(100, 36);

    int damage = 0;
    for (auto _ : state) {
        for (const Ref<WorldLabel>& number : numbers) number->SetText(std::to_string(1000 + ++damage % 9000));
        engine.Draw();
        Display::Get().Present();
    }
}
BENCHMARK(DrawNamesAndEverChangingNumbers);

}  // namespace
}  // namespace vask
