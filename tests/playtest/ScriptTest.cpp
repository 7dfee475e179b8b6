#include "playtest/Script.h"

#include "base/json/JsonReader.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TreeExpansion.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::HasSubstr;

/// The game under a screen with a list of thirty buttons, "row0" to "row29", and a few that cannot be pressed.
class ScriptTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(LogIn());
        std::string rows;
        for (int i = 0; i < 30; ++i) {
            rows += fmt::format(R"({}{{"name": "row{}", "Box": {{"height": 100}}, "Button": {{}}}})", i ? "," : "", i);
        }
        const std::string layout = R"({"name": "sheet", "Screen": {"order": 9999}, "Blocker": {}, "children": [
            {"name": "list", "Box": {"anchor": "top", "width": 720, "height": 500}, "ScrollView": {}, "Column": {},
             "children": [)" + rows +
                                   R"(]},
            {"name": "off", "Box": {"anchor": "bottom", "width": 720, "height": 100}, "Button": {"isInteractable": false}},
            {"name": "field", "Box": {"anchor": "left", "width": 200}, "TextInput": {}},
            {"name": "note", "Box": {"anchor": "center"}, "Label": {"text": "<color=yellow>Hello</color>"}}]})";
        sheet = Stage::Get().scene().Adopt(*BuildObjects(*ExpandTree(*Json::Parse(layout), "test")));
        for (Button* button : sheet->GetAllBelow<Button>()) {
            button->onClick.Connect(button, [this, button] { clicks += button->object().name + " "; });
        }
    }

    Ref<SceneObject> sheet;
    std::string clicks;
};

TEST_F(ScriptTest, TapsDragAListToTheirWidgetAndClickNothingElse) {
    ASSERT_TRUE(Play("# down, and up again\n tap row29\n\n hold list/row0 0.5\n touch 360 150"));
    EXPECT_EQ(clicks, "row29 row0 row1 ");
}

TEST_F(ScriptTest, StateListsWhatCanBeSeenAndPressed) {
    ASSERT_TRUE(Play("tap field\n type two words\n state"));
    GameState state;
    ASSERT_TRUE(FromJsonText(printed, state, UnknownFields::Reject));
    EXPECT_EQ(state.scene, ActiveSceneName());
    ASSERT_EQ(state.buttons.size(), 6u);
    EXPECT_EQ(state.buttons[4].name, "row4");
    EXPECT_THAT(state.texts, testing::IsSupersetOf({"Hello", "two words"}));
}

TEST_F(ScriptTest, AFailedStepEndsTheScriptAndSaysWhy) {
    sheet->Find("row1")->Hide();
    const std::pair<std::string, const char*> kCases[] = {
        {"dance", "no such step"},           {"wait soon", "wait SECONDS"},   {"touch 1", "touch X Y"},
        {"back twice", "expected"},          {"tap off", "disabled"},         {"tap row1", "hidden"},
        {"stick 1 0 1", "no joystick"},      {"type hello", "no text field"}, {"until Nowhere", "gave up"},
        {"goto Nowhere", "logged an error"},
    };
    for (const auto& [line, reason] : kCases) {
        EXPECT_THAT(Play("wait 0\n" + line + "\ntap row0").message(),
                    testing::AllOf(HasSubstr("line 2"), HasSubstr(reason)));
    }
    EXPECT_EQ(clicks, "");
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace vask
