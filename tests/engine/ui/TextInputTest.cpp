/*
 * Drives one text field by taps, typed text, editing keys and input method compositions, and
 * counts the changes and submits it reports. Events are posted to Input and take effect in the
 * frame that the helpers then step. A tap on the field starts editing, and typing before that is
 * ignored. A composition is shown but stays out of text() until it is confirmed, and each way of
 * ending the editing confirms it and submits once.
 */
#include "engine/ui/TextInput.h"

#include "engine/scene/SceneObject.h"
#include "support/TextTest.h"

namespace vask {
namespace {

class TextInputTest : public TextTest, public Tracked {
protected:
    TextInputTest() {
        // The placeholder is a key, so its string is written before the field is built.
        assets.Write("texts/common/a.json", R"({"name": {"en": "Your name"}})");
        field = Build(R"({"Screen": {}, "children": [{
            "Box": {"anchor": "topLeft", "width": 300, "height": 60},
            "TextInput": {"size": 30, "characterLimit": 5, "placeholder": "name"}}]})")
                    .GetAllBelow<TextInput>()
                    .front();
        field->onChange.Connect(this, [this] { ++changes; });
        field->onSubmit.Connect(this, [this] { ++submits; });
    }

    void Post(InputEvent event) {
        Input::Get().Post(std::move(event));
        StepFrames();
    }
    void Type(std::string text) { Post({.kind = InputEvent::Kind::Text, .text = std::move(text)}); }
    void Press(EditKey key) { Post({.kind = InputEvent::Kind::Edit, .key = key}); }
    void Tap(Vec2 point) {
        Input::Get().PressFinger(point);
        Input::Get().LiftFinger(point);
        StepFrames();
    }

    Ref<TextInput> field;
    int changes = 0;
    int submits = 0;
};

TEST_F(TextInputTest, EditsByCharacterAtTheCaretWithinTheLimit) {
    EXPECT_EQ(field->ShownText(), "Your name");
    field->SetText("あいう");
    // The field has no focus yet, and SetText itself is not reported, so the count stays 0.
    Type("x");
    EXPECT_EQ(changes, 0);

    Tap({35, 30});
    // The tap put the caret behind the first character. The line break is dropped and the limit of
    // 5 leaves room for two letters, so "ab" goes in, as one change.
    Type("a\nbcd");
    EXPECT_EQ(field->text(), "あabいう");
    Type("z");
    EXPECT_EQ(changes, 1);

    // From behind "b", Delete takes い and Backspace, one step to the left, takes "a". The other
    // keys meet the start or the end of the text and change nothing, so the count rises by two.
    for (const EditKey key : {EditKey::Delete, EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Left,
                              EditKey::Backspace, EditKey::End, EditKey::Right, EditKey::Delete}) {
        Press(key);
    }
    EXPECT_EQ(field->text(), "あbう");
    EXPECT_EQ(changes, 3);
}

TEST_F(TextInputTest, ACompositionShowsButCountsOnlyOnceConfirmed) {
    Tap({10, 30});
    Post({.kind = InputEvent::Kind::Composition, .text = "ゆうしゃ"});
    // Enter during a composition belongs to the input method and must not submit.
    Press(EditKey::Enter);
    EXPECT_EQ(field->ShownText(), "ゆうしゃ");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(submits, 0);

    Type("勇者");
    EXPECT_EQ(field->ShownText(), "勇者");

    Post({.kind = InputEvent::Kind::Composition, .text = "さま"});
    Tap({500, 500});
    EXPECT_EQ(field->text(), "勇者さま") << "leaving the field confirms it";
}

TEST_F(TextInputTest, EveryEndOfEditingSubmitsWhatWasTyped) {
    Tap({10, 30});
    EXPECT_TRUE(Input::Get().textEntryArea());
    Press(EditKey::Enter);
    Tap({10, 30});
    Tap({500, 500});
    EXPECT_EQ(submits, 2);
    EXPECT_FALSE(field->isFocused());

    // Closing a screen by the back key hides its fields; a field that is made unusable ends its editing too.
    Tap({10, 30});
    Post({.kind = InputEvent::Kind::Composition, .text = "ゆう"});
    // Hiding ends the editing at once, without a frame in between, and keeps the unconfirmed text.
    field->object().Hide();
    EXPECT_FALSE(Input::Get().textEntryArea());
    EXPECT_EQ(submits, 3);
    EXPECT_EQ(field->text(), "ゆう");

    field->object().Show();
    Tap({10, 30});
    Type("x");
    field->isInteractable = false;
    // This is a plain member, so the field notices the change when the next frame runs.
    StepFrames();
    EXPECT_EQ(submits, 4);
    EXPECT_FALSE(field->isFocused());

    // The game may be ended unseen once it is in the background.
    field->isInteractable = true;
    Tap({10, 30});
    Type("y");
    Post({.kind = InputEvent::Kind::Background});
    EXPECT_EQ(submits, 5);
    EXPECT_FALSE(field->isFocused());
    Post({.kind = InputEvent::Kind::Foreground});

    field->object().Hide();
    EXPECT_EQ(submits, 5) << "a field that was not being edited submits nothing";
}

}  // namespace
}  // namespace vask
