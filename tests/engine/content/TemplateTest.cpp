#include "engine/content/ComponentRegistry.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

struct Knob : Component {
    int size = 0;
    Color color;
    Operation onTurn;

    FIELDS(size, color, onTurn)
};

struct Desk : Component {
    Ref<SceneObject> lamp;
    Ref<Knob> mainKnob;
    std::vector<Ref<Knob>> knobs;
    Template<Knob> spare;
    std::string calls;

    FIELDS(lamp, mainKnob, knobs, spare)
    OPERATIONS(Select, Say)

    void Select() { calls += "none "; }
    void Select(int index) { calls += fmt::format("{} ", index); }
    void Say(const std::string& word) { calls += word; }
};

class TemplateTest : public EngineTest {
protected:
    TemplateTest() {
        assets.Write("theme.json", R"({"colors": {"red": "#ff0000"},
            "styles": {"knob": {"params": {"turn": null}, "Knob": {"size": 1, "color": "red:0.5", "onTurn": "$turn"}}}})");
        assets.Write("frame.json", R"({"params": {"size": 2}, "children": [
            {"name": "title", "Knob": {"size": "$size"}}, {"name": "body", "slot": true}]})");
        Restart();
        ComponentRegistry::Get().Add<Knob>("Knob");
        ComponentRegistry::Get().Add<Desk>("Desk");
    }

    Ref<Desk> Make(const std::string& name, std::string_view json) {
        assets.Write(name + ".json", json);
        return Instantiate(Template<Desk>{{name}}, Stage::Get().scene());
    }
};

TEST_F(TemplateTest, AHiddenTreeIsBoundAsItLoads) {
    const Ref<Desk> desk = Make("desk", R"json({
        "template": "frame", "with": {"size": 7}, "active": false,
        "override": {"title": {"Knob": {"onTurn": ["Select", "desk.Say(hello)"]}}},
        "name": "desk", "Desk": {"mainKnob": "title"},
        "children": [
            {"bind": "lamp"},
            {"repeat": 3, "bind": "knobs", "style": "knob", "with": {"turn": "Select($index)"}, "Knob": {"size": "$number"}}
        ]})json");

    EXPECT_EQ(desk->lamp->Path(), "desk/body/lamp");
    EXPECT_EQ(desk->mainKnob->size, 7);
    ASSERT_EQ(desk->knobs.size(), 3u);
    EXPECT_EQ(desk->knobs[2]->size, 3);
    EXPECT_EQ(desk->knobs[2]->color, kRed.WithAlpha(0.5f));

    desk->knobs[2]->onTurn.Emit();
    desk->mainKnob->onTurn.Emit();
    EXPECT_EQ(desk->calls, "2 none hello");
}

TEST_F(TemplateTest, ANameComesBeforeABindAndABindBeforeTheTemplate) {
    assets.Write("plain.json", R"({"Knob": {}})");
    assets.Write("nested.json", R"({"template": "plain"})");
    const Ref<Desk> desk = Make("desk", R"({"Desk": {}, "children": [
        {"template": "nested", "bind": "lamp"}, {"template": "plain", "bind": "knobs", "name": "own"}]})");

    EXPECT_EQ(desk->lamp->Path(), "desk/lamp");
    EXPECT_EQ(desk->knobs.at(0)->object().Path(), "desk/own");
}

TEST_F(TemplateTest, EveryMistakeNamesTheFileAndTheWord) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Dsek": {}})", "Dsek"},
        {R"({"Desk": {"lmap": "x"}})", "lmap"},
        {R"({"Desk": {"lamp": "nowhere"}})", "nowhere"},
        {R"({"Desk": {"mainKnob": "plain"}, "children": [{"name": "plain"}]})", "plain"},
        {R"({"Desk": {"spare": "missing"}})", "missing"},
        {R"({"Desk": {}, "children": [{"bind": "lantern"}]})", "lantern"},
        {R"({"Desk": {}, "children": [{"bind": "lamp"}, {"bind": "lamp"}]})", "lamp"},
        {R"({"Desk": {}, "Knob": {"onTurn": "Say"}})", "Say"},
        {R"({"Knob": {"size": "big"}})", "size"},
        {R"({"Knob": {"color": "mauve"}})", "mauve"},
        {R"({"style": "knob fancy"})", "fancy"},
        {R"({"template": "frame", "with": {"sise": 1}})", "sise"},
        {R"({"template": "frame", "override": {"tilte": {}}})", "tilte"},
        {R"({"postion": [0, 0]})", "postion"},
        {R"({"children": [{"template": "broken14"}]})", "contains itself"},
        {"{\n\n}}", "line 3"},
    };
    int number = 0;
    for (const auto& [json, word] : cases) {
        const std::string name = fmt::format("broken{}", number++);
        EXPECT_FALSE(Make(name, json));
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name + ".json"), HasSubstr(word))));
    }
    EXPECT_TRUE(Stage::Get().scene().children().empty());
}

}  // namespace
}  // namespace vask
