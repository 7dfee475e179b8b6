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
    Ref<SceneObject> builtInNote;  ///< Says that no other installation can fetch the save.
    Ref<Label> passwordText;
    Ref<Label> userIdText;
    Ref<Label> hikitugiCountText;  ///< The line above the button; empty until the upload starts.

    FIELDS(takeOverButton, closeButton, offerPanel, takeOveredPanel, builtInNote, passwordText, userIdText,
           hikitugiCountText)
    OPERATIONS(PanelInit, SelfClose, PressTakeOverButton)

    void PanelInit() override;
    void SelfClose() override;
    void PressTakeOverButton();

    /// Whether the save was handed over, in which case the screen opens.
    bool CheckTakeOvered();

private:
    void OpenOffer();
    void EnableTakeOverButton();
    void CallBack(ServerResult result);
    void OpenTakeOveredPanel();
    void OpenErrorPanel();

    bool isUploading_ = false;
};

}  // namespace vask
