#pragma once

#include "online/ServerResult.h"
#include "shell/panel/Panel.h"

namespace vask {

class Button;
class Label;

/// Hands the save over to another device. Once it has, it shows the id and the password and never closes again.
class TakeOverPanel : public Panel {
public:
    Ref<Button> takeOverButton;
    Ref<Button> closeButton;
    Ref<SceneObject> offerPanel;
    Ref<SceneObject> takeOveredPanel;
    Ref<Label> passwordText;
    Ref<Label> userIdText;
    Ref<Label> hikitugiCountText;  ///< The line above the button; empty until the upload starts.

    FIELDS(takeOverButton, closeButton, offerPanel, takeOveredPanel, passwordText, userIdText, hikitugiCountText)
    OPERATIONS(PanelInit, SelfClose, PressTakeOverButton)

    void PanelInit() override;
    void SelfClose() override;
    void PressTakeOverButton();

    /// Whether the save was handed over and waits for its restore, in which case the screen opens. A save that cannot
    /// be restored anywhere else is played again.
    bool CheckTakeOvered();

private:
    static void TakeBack();
    void OpenOffer();
    void EnableTakeOverButton();
    void CallBack(ServerResult result);
    void OpenTakeOveredPanel();
    void OpenErrorPanel();

    bool isUploading_ = false;
};

}  // namespace vask
