#include "shell/dialogs/HatenaPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace vask {

void HatenaPanel::PanelInit(std::string_view moji) {
    if (!object().isActive()) AddCloseAction(CloseAction());
    hatenaText->SetText(moji);
    object().Show();
}

void HatenaPanel::SelfClose() {
    Panel::SelfClose();
    object().Hide();
    hatenaText->SetText("");
}

}  // namespace vask
