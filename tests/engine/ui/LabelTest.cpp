/*
 * Checks how a label finds its text and how the text shapes the box around it. Labels are built
 * from a layout on a screen of their own; the first test writes its string table before building
 * them, so that keys can be resolved.
 */
#include "engine/ui/Label.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "support/TextTest.h"

namespace vask {
namespace {

class LabelTest : public TextTest {
protected:
    Label& BuildLabel(std::string_view node) {
        // Doubled braces are literal ones for fmt. The node is passed as an argument, so its own
        // braces need no doubling.
        return *Build(fmt::format(R"({{"Screen": {{}}, "children": [{}]}})", node)).GetAllBelow<Label>().front();
    }
};

TEST_F(LabelTest, AKeyFollowsTheLanguageUntilATextIsSet) {
    assets.Write("texts/title/a.json", R"({"start": {"ja": "開始", "en": "<color=red>Start</color>"}})");
    // A table with a key and a path with a slash name the same entry.
    Label& label = BuildLabel(R"({"Label": {"key": "start", "table": "title"}})");
    Label& other = BuildLabel(R"({"Label": {"key": "title/start"}})");
    EXPECT_EQ(label.PlainText(), "Start");

    // A literal text keeps its tags as visible characters and cuts the tie to the key, so the
    // change of language passes it by.
    other.SetLiteralText("<color=red>Ann");
    StringTables::Get().SetLanguage("ja");
    EXPECT_EQ(label.text(), "開始");
    EXPECT_EQ(other.PlainText(), "<color=red>Ann");

    BuildLabel(R"({"Label": {"key": "strat"}})");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("strat")));
}

TEST_F(LabelTest, ItsBoxGrowsWithTheTextOrItOverflows) {
    Label& growing = BuildLabel(R"({"Box": {"anchor": "top", "width": 100}, "Label": {"text": "あ", "size": 20}})");
    Label& fixed = BuildLabel(R"({"Box": {"width": 100, "height": 30}, "Label": {"text": "あ", "size": 20}})");
    const float oneLine = growing.box().Locate()->rect.h;
    EXPECT_FALSE(fixed.IsOverflowing());

    // Six full-width characters of size 20 need about 120 pixels and must wrap at 100. The first
    // box has no height of its own and grows; the second is held at 30.
    for (Label* label : {&growing, &fixed}) label->SetText("あいうえおか");
    EXPECT_GT(growing.box().Locate()->rect.h, 2 * oneLine);
    EXPECT_FALSE(growing.IsOverflowing());
    EXPECT_TRUE(fixed.IsOverflowing());

    // Scaling enlarges the box and its text together, so it makes no room.
    fixed.object().scale = {3, 3};
    EXPECT_TRUE(fixed.IsOverflowing());
}

}  // namespace
}  // namespace vask
