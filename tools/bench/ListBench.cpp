/*
 * Times the drawing of a 300-row list in two states: fresh, when the timed draw is the first the
 * rows get, and scrolling, when each pass moves the list, steps the engine and draws. Both
 * benchmarks make their Engine first and then build the same tree from JSON text into the stage's
 * scene.
 */
#include "app/ApplicationConfig.h"
#include "bench/Budget.h"
#include "engine/Engine.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TreeExpansion.h"
#include "engine/render/Display.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"

namespace vask {
namespace {

constexpr double kFrameBudget = 8;

constexpr std::string_view kLongList = R"({"style": "backdrop", "Screen": {}, "children": [
    {"style": "dialog", "children": [{"name": "rows", "style": "list", "children": [
        {"repeat": 300, "style": "card", "Button": {}, "Row": {"gap": 12}, "children": [
            {"Box": {"width": 72, "height": 72}, "Image": {"sprite": "Prop/rock"}},
            {"name": "caption", "style": "body", "Box": {"width": "fill"}},
            {"style": "button", "Label": {"text": "Use"}}]}]}]}]})";

/// A dialog of 300 rows that has not been laid out yet.
ScrollView& BuildLongList() {
    SceneObject& screen = Stage::Get().scene().Adopt(*BuildObjects(*ExpandTree(*Json::Parse(kLongList), "bench")));
    SceneObject& rows = *screen.Find("rows");
    int number = 0;
    for (const auto& row : rows.children()) {
        // Captions run from "Weathered stone x 1" to "x 300", so no two rows share a text.
        row->Find("caption")->Get<Label>()->SetText(fmt::format("Weathered stone x {}", ++number));
    }
    return *rows.Get<ScrollView>();
}

void DrawWidgets() {
    Ui::Get().Draw(Display::Get().BeginFrame(kBlack));
    Display::Get().Present();
}

void FirstDrawOfLongList(benchmark::State& state) {
    SetBudget(state, kFrameBudget);
    Engine engine(Configure({})->engine);
    for (auto _ : state) {
        state.PauseTiming();
        // Otherwise the lists of earlier passes would pile up in the scene. The step comes before
        // the new list is built, so its rows reach the timed draw without having been through a
        // frame.
        DestroyChildren(Stage::Get().scene());
        engine.Step();
        BuildLongList();
        state.ResumeTiming();
        DrawWidgets();
    }
}
BENCHMARK(FirstDrawOfLongList);

void ScrollLongList(benchmark::State& state) {
    SetBudget(state, kFrameBudget);
    Engine engine(Configure({})->engine);
    ScrollView& list = BuildLongList();
    int frame = 0;
    for (auto _ : state) {
        // Frame 0 gives 1, frame 250 gives 0.75 and frame 999 gives 0.001; frame 1000 jumps back
        // to 1.
        list.SetNormalizedPosition(1 - static_cast<float>(frame++ % 1000) / 1000);
        engine.Step();
        DrawWidgets();
    }
}
BENCHMARK(ScrollLongList);

}  // namespace
}  // namespace vask
