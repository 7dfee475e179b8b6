/*
 * Opens screens over a logged-in game and closes them by the back key or directly, watching the
 * stop of the field, multi-touch and the list of back-key entries. The rule under test is that
 * whoever set the stop is the one to end it. The last test leaves the game in several ways and
 * reads the save back after a restart.
 */
#include "shell/panel/Panel.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"
#include "shell/panel/BackHomePanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class PanelTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    static Panel& AddPanel() { return Stage::Get().scene().AddChild("panel").Add<Panel>(); }
    static size_t BackEntries() { return AndroidBackKey::Instance->closeActionList().size(); }
    static bool IsAskingToQuit() { return FindFirst<BackHomePanel>() != nullptr; }
};

TEST_F(PanelTest, TheBackKeyClosesFromTheTopAndOnlyTheFirstScreenEndsTheStop) {
    Panel& lower = AddPanel();
    Panel& upper = AddPanel();
    lower.PanelInit();
    upper.PanelInit();

    ASSERT_TRUE(Play("back"));
    EXPECT_FALSE(upper.isOpen());
    // `lower` opened first and set the stop, so closing `upper` leaves the field frozen.
    EXPECT_TRUE(IsFrozen());
    EXPECT_FALSE(Input::Get().isMultiTouch());

    ASSERT_TRUE(Play("back"));
    EXPECT_FALSE(IsFrozen());
    EXPECT_TRUE(Input::Get().isMultiTouch());
    EXPECT_FALSE(IsAskingToQuit());

    // The roles are now swapped: `upper` finds the field free and sets the stop, while `lower` is
    // already closed.
    upper.PanelInit();
    lower.SelfClose();
    EXPECT_TRUE(IsFrozen()) << "a closed screen has no stop to end";
}

TEST_F(PanelTest, TheBaseCountsEveryOpeningButANoticeIsOnlyRefreshed) {
    ShowNotice("first");
    ShowNotice("second");
    // One press is enough for both notices, because the second reused the open one and added no
    // entry.
    ASSERT_TRUE(Play("back"));
    EXPECT_EQ(BackEntries(), 0u);
    EXPECT_FALSE(IsFrozen());

    Panel& panel = AddPanel();
    panel.PanelInit();
    // The second opening finds the field already frozen, so `isGameStop` becomes false, and it
    // adds another back-key entry. One close then removes one of the two.
    panel.PanelInit();
    EXPECT_FALSE(panel.isGameStop);
    panel.SelfClose();
    EXPECT_EQ(BackEntries(), 1u);
}

TEST_F(PanelTest, TheQuitDialogClearsOnlyAFlagThatItSet) {
    // In the first pass the dialog sets the stop and must clear it. In the second a message has
    // already set it, so the field stays frozen after the dialog closes.
    for (const bool isTalking : {false, true}) {
        if (isTalking) ShowMessage("Hello");
        ASSERT_TRUE(Play("back"));
        EXPECT_TRUE(IsAskingToQuit());
        EXPECT_TRUE(IsFrozen());

        ASSERT_TRUE(Play("back"));
        EXPECT_FALSE(IsAskingToQuit());
        EXPECT_EQ(IsFrozen(), isTalking);
    }
}

TEST_F(PanelTest, QuittingSavesByButtonAndByWindowButNotOnTheTitle) {
    CurrentSlot().kiroku.mapMoveCount = 41;
    ASSERT_TRUE(Play("back\n tap quit"));
    // The program may take up to two frames to end after the tap; the bound keeps a failure from
    // looping for ever.
    for (int frame = 0; frame < 2 && application->isRunning(); ++frame) application->Step();
    EXPECT_FALSE(application->isRunning());
    ASSERT_TRUE(Restart());
    EXPECT_EQ(CurrentSlot().kiroku.mapMoveCount, 41);

    ASSERT_TRUE(LogIn());
    CurrentSlot().kiroku.mapMoveCount = 52;
    // No frame is stepped before the restart, so the save has to be written while the signal is
    // being handled.
    Input::Get().closeRequested.Emit();
    ASSERT_TRUE(Restart());
    EXPECT_EQ(CurrentSlot().kiroku.mapMoveCount, 52);

    // There is no `LogIn` after this restart, so the game is still on the title. Closing the
    // window there must not write 63, and 52 remains.
    ASSERT_TRUE(Play("wait 2"));
    CurrentSlot().kiroku.mapMoveCount = 63;
    Input::Get().closeRequested.Emit();
    ASSERT_TRUE(Restart());
    EXPECT_EQ(CurrentSlot().kiroku.mapMoveCount, 52);
}

}  // namespace
}  // namespace vask
