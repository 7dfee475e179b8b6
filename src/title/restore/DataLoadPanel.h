#pragma once

#include "online/ServerResult.h"
#include "shell/panel/Panel.h"

namespace vask {

class Button;
class TextInput;
class TitleErrorPanel;

/// Replaces this device's save with one that was handed over, given its id and password.
class DataLoadPanel : public Panel {
public:
    Ref<TitleErrorPanel> errorPanel;
    Ref<TextInput> inputField;  ///< The password.
    Ref<TextInput> idInputField;
    Ref<Button> loadButton;
    Ref<Button> closeButton;
    Ref<SceneObject> builtInNote;  ///< Says that only this installation's saves can be fetched.

    FIELDS(errorPanel, inputField, idInputField, loadButton, closeButton, builtInNote)
    OPERATIONS(PanelInit, SelfClose, CheckTextLength, LoadData, CloseErrorDialog)

    void PanelInit() override;
    void SelfClose() override;
    void CheckTextLength();
    void LoadData();
    void CloseErrorDialog();

private:
    void SetBusy(bool isBusy);
    void Fake();
    void CallBack(ServerResult result);
    Routine CorSave();
    void OpenErrorDialog();

    int count = 0;  ///< Tries since the title scene started.
    bool isBusy_ = false;
};

}  // namespace vask
