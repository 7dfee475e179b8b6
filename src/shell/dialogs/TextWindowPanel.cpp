/*
 * Drives one window that shows either pages of talk or a single message. Each way in goes through
 * TextInit, which clears the old pages, picks the label, unlocks the button and settles who owns
 * the modal flag. Taps then turn the pages, and the tap after the last one closes the window and
 * runs the stored callback.
 */
#include "shell/dialogs/TextWindowPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "engine/ui/Box.h"
#include "shell/Shell.h"
#include "shell/dialogs/YesNoPanel.h"

namespace vask {

namespace {

constexpr float kMessageLockSeconds = 0.75f;

}  // namespace

void TextWindowPanel::ShowText(std::string talkString, bool isSound) {
    StartTalk({std::move(talkString)}, isSound);
}

void TextWindowPanel::ShowText(std::vector<std::string> talkList) {
    StartTalk(std::move(talkList), true);
}

void TextWindowPanel::ShowText_CallBack(std::string talkString, Callback<> callback) {
    myCallBack = std::move(callback);
    ShowText(std::move(talkString), true);
}

void TextWindowPanel::ShowText_CallBack(std::vector<std::string> talkList, Callback<> callback) {
    myCallBack = std::move(callback);
    ShowText(std::move(talkList));
}

void TextWindowPanel::ShowMsgText(std::string_view msg) {
    Play(SystemSound::Message);
    ShowMsgText_noSound(msg);
}

void TextWindowPanel::ShowMsgText(std::string_view msg, Callback<> callback) {
    myCallBack = std::move(callback);
    ShowMsgText(msg);
}

void TextWindowPanel::ShowMsgText_noSound(std::string_view msg) {
    TextInit(false);
    WindowAnim();
    msgText->SetText(msg);
    // TextInit has just enabled the button, so the lock has to come after it. Taps count again
    // 0.75 seconds later.
    myButton->SetInteractable(false);
    CallAfter(kMessageLockSeconds, [this] { EnableButton(); });
}

void TextWindowPanel::PressBoxButton() {
    if (!TakesTaps()) return;
    // With two pages, count is 1 after opening. The first tap shows the second page and makes it
    // 2, and the next tap closes the window.
    if (count < gotTalkList.size()) {
        ShowNextPage(true);
    } else {
        SelfClose();
    }
}

void TextWindowPanel::EnableButton() {
    myButton->SetInteractable(true);
}

void TextWindowPanel::SelfClose() {
    object().Hide();
    // Resetting capturedOriginalOpen as it is read lets a second close leave the flag alone, and
    // lets the next opening decide anew.
    const bool ownsFlag = std::exchange(capturedOriginalOpen, false) && !wasOpenBefore;
    if (ownsFlag && CommonCanvas::Instance) Hub().SomeThingPanelClose_TextWindow();
    // Runs last and is taken out first, so the callback may open this window again and store a new
    // callback without losing it.
    std::exchange(myCallBack, {})();
}

void TextWindowPanel::Dismiss() {
    myCallBack = {};
    SelfClose();
}

void TextWindowPanel::OnUpdate() {
    Box::Of(*nextMark).alpha = TakesTaps() ? 1 : 0;
}

// Leaves myCallBack alone, since the callers store it before they get here.
void TextWindowPanel::TextInit(bool isTalk) {
    gotTalkList.clear();
    count = 0;
    talkText->object().SetActive(isTalk);
    msgText->object().SetActive(!isTalk);
    // The lock of an earlier message must neither hold up this text nor end its lock early.
    CancelCalls();
    EnableButton();
    object().Show();

    // Only the first text of an opening looks at the flag. A text that replaces another would find
    // the window's own stop, take it for another screen's and never end it.
    if (std::exchange(capturedOriginalOpen, true)) return;
    wasOpenBefore = IsFrozen();
    if (!wasOpenBefore && CommonCanvas::Instance) Hub().SomeThingPanelOpen_TextWindow();
}

void TextWindowPanel::StartTalk(std::vector<std::string> pages, bool isSound) {
    TextInit(true);
    gotTalkList = std::move(pages);
    if (gotTalkList.empty()) {
        // TextInit has already shown the window and perhaps set the flag, so a full close is
        // needed to undo both. The callback runs here too.
        SelfClose();
    } else {
        ShowNextPage(isSound);
    }
}

void TextWindowPanel::ShowNextPage(bool isSound) {
    talkText->SetText(gotTalkList[count++]);
    WindowAnim();
    if (isSound) Play(SystemSound::Message);
}

void TextWindowPanel::WindowAnim() {
    KillTweens(*textBG);
    // A punch cut off midway would leave the background off its normal size.
    textBG->scale = {1, 1};
    PunchScale(*textBG, {0.02f, 0.02f}, 0.1f).Play(this);
}

bool TextWindowPanel::TakesTaps() const {
    // While the yes/no box is open, a tap neither turns the page nor closes the question's text.
    const bool isAsking = CommonCanvas::Instance && Hub().yesNoPanel->isOpen();
    return myButton->isInteractable && !isAsking;
}

}  // namespace vask
