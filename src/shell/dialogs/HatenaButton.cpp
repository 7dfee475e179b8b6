/*
 * Hands the button's text to the hub's help box, and does nothing on a press while there is no
 * hub.
 */
#include "shell/dialogs/HatenaButton.h"

#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"
#include "shell/dialogs/HatenaPanel.h"

namespace vask {

void HatenaButton::OpenHatenaPanel() {
    if (CommonCanvas::Instance) Hub().hatenaPanel->PanelInit(localizedString.Text());
}

void HatenaButton::OnCreate() {
    if (!localizedString) object().Hide();
}

}  // namespace vask
