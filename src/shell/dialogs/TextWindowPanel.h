#pragma once

#include <string>
#include <vector>
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace vask {

/// The message window: talk in pages, single messages, and the text of every question. It holds the modal flag while
/// it is open, unless a screen below it already does.
class TextWindowPanel : public Component {
public:
    Ref<Label> talkText;
    Ref<Label> msgText;
    Ref<SceneObject> textBG;
    Ref<Button> myButton;
    Ref<SceneObject> nextMark;  ///< Shown while a tap would do something.

    FIELDS(talkText, msgText, textBG, myButton, nextMark)
    OPERATIONS(PressBoxButton, SelfClose)

    void ShowText(std::string talkString, bool isSound);
    /// With no pages, the window closes at once.
    void ShowText(std::vector<std::string> talkList);
    void ShowText_CallBack(std::string talkString, Callback<> callback);
    void ShowText_CallBack(std::vector<std::string> talkList, Callback<> callback);

    /// A message ignores taps for a moment, so that the tap which caused it cannot dismiss it.
    void ShowMsgText(std::string_view msg);
    void ShowMsgText(std::string_view msg, Callback<> callback);
    void ShowMsgText_noSound(std::string_view msg);

    void PressBoxButton();
    void EnableButton();

    /// Hides the window, gives back the modal flag and then runs the stored callback, once.
    void SelfClose();
    /// Closes without the callback: for when what it would continue is over.
    void Dismiss();

private:
    void OnUpdate() override;

    void TextInit(bool isTalk);
    void StartTalk(std::vector<std::string> pages, bool isSound);
    void ShowNextPage(bool isSound);
    void WindowAnim();
    bool TakesTaps() const;

    std::vector<std::string> gotTalkList;
    size_t count = 0;  ///< Pages shown so far.
    Callback<> myCallBack;
    bool capturedOriginalOpen = false;  ///< This opening has decided who owns the modal flag.
    bool wasOpenBefore = false;
};

}  // namespace vask
