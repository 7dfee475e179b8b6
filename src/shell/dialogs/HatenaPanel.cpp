/*
 * Registers the close action only when the box was hidden, so a second call while it is open just
 * replaces the text.
 */
#include "shell/dialogs/HatenaPanel.h"

#include "engine/scene/SceneObject.h"

namespace vask {

void HatenaPanel::PanelInit(std::string_view moji) {
    if (!object().isActive()) AddCloseAction({this, &Panel::SelfClose});
    hatenaText->SetText(moji);
    object().Show();
}

void HatenaPanel::SelfClose() {
    Panel::SelfClose();
    hatenaText->SetText("");
}

}  // namespace vask
