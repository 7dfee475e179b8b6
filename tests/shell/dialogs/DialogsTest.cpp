/*
 * Opens talks, messages, questions and help in a logged-in game and answers them by taps, raw
 * touches and the back key. The tests watch whether the field is frozen and when callbacks run,
 * above all when one dialog is opened from the callback of another.
 */
#include "engine/ui/UiProbe.h"
#include "shell/Shell.h"
#include "shell/dialogs/HatenaPanel.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "shell/dialogs/YesNoPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::ElementsAre;

class DialogsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    static TextWindowPanel& window() { return *Hub().textWindowPanel; }
    static bool isWindowShown() { return window().object().isShown(); }
};

TEST_F(DialogsTest, ATalkTakesOneTapAPageAndCallsBackOnceTheFieldIsFree) {
    std::vector<bool> frozenAtCalls;
    window().ShowText_CallBack(std::vector<std::string>{"one", "two", "three"},
                               {&Hub(), [&] { frozenAtCalls.push_back(IsFrozen()); }});
    for (const char* page : {"one", "two", "three"}) {
        EXPECT_EQ(window().talkText->text(), page);
        EXPECT_TRUE(IsFrozen());
        ASSERT_TRUE(Play("tap textBG"));
    }
    EXPECT_FALSE(isWindowShown());

    // An empty talk opens nothing and must not run the earlier callback again. The single false
    // recorded below means one call, made after the stop had ended.
    window().ShowText(std::vector<std::string>{});
    EXPECT_FALSE(isWindowShown());
    EXPECT_THAT(frozenAtCalls, ElementsAre(false));
}

TEST_F(DialogsTest, EachMessageIgnoresTapsForItsOwnMoment) {
    ShowMessage("first");
    ASSERT_TRUE(driver->Wait(0.5f));
    ShowMessage("second");
    ASSERT_TRUE(driver->Wait(0.5f));
    // A full second has passed since the first message but only half a second since the second.
    // The window still ignores taps, so the wait began anew; after 0.3 seconds more it accepts
    // one.
    EXPECT_FALSE(FindPressable("textBG"));

    ASSERT_TRUE(Play("wait 0.3\n tap textBG"));
    EXPECT_FALSE(IsFrozen());
}

TEST_F(DialogsTest, AMessageLeavesTheFlagWithTheScreenBelowIt) {
    ShowNotice("below");
    // The second message opens from the callback of the first, so the window must stay shown after
    // the first close. The notice set the stop before either of them, so neither may clear it.
    ShowMessage("first", {&Hub(), [] { ShowMessage("second"); }});
    CloseMessage();
    EXPECT_TRUE(isWindowShown());
    CloseMessage();
    EXPECT_TRUE(IsFrozen());
}

TEST_F(DialogsTest, AQuestionCannotBeTappedAwayAndTheBackKeyGivesNoAnswer) {
    Ask("sure?", {&Hub(), [](int) { ADD_FAILURE(); }});
    ASSERT_TRUE(driver->Wait(1));
    // The touch goes to a point on the screen instead of a named button, and while the question is
    // open it must not close the text.
    ASSERT_TRUE(driver->Touch({360, 900}));
    EXPECT_TRUE(isWindowShown());

    ASSERT_TRUE(driver->Back());
    EXPECT_FALSE(Hub().yesNoPanel->isOpen());
    // The back key closed only the question. The same touch now dismisses the text and frees the
    // field.
    ASSERT_TRUE(driver->Touch({360, 900}));
    EXPECT_FALSE(IsFrozen());
}

TEST_F(DialogsTest, AnAnswerMayAskAFurtherQuestion) {
    std::vector<int> answers;
    const auto second = [&](int answer) {
        answers.push_back(answer);
        CloseMessage();
    };
    const auto first = [&](int answer) {
        answers.push_back(answer);
        // Asks again from inside an answer, so the panel must be able to reopen at that point and
        // pass the next tap to the new callback. Only the second answer closes the message, which
        // leaves the field free at the end.
        Ask("really?", {&Hub(), second});
    };
    Ask("sure?", {&Hub(), first});
    ASSERT_TRUE(Play("tap yesNoPanel/yes\n tap yesNoPanel/no"));
    EXPECT_THAT(answers, ElementsAre(YesNoPanel::kYes, YesNoPanel::kNo));
    EXPECT_FALSE(Hub().yesNoPanel->isOpen());
    EXPECT_FALSE(IsFrozen());
}

TEST_F(DialogsTest, HelpLeavesTheFieldRunningAndClosesByTheBackKey) {
    Hub().hatenaPanel->PanelInit("help");
    // Help does not stop the field, but the back key must still find it.
    EXPECT_FALSE(IsFrozen());
    ASSERT_TRUE(driver->Back());
    EXPECT_FALSE(Hub().hatenaPanel->object().isShown());
}

}  // namespace
}  // namespace vask
