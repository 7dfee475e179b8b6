#include "shell/dialogs/CautionPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace vask {

void CautionPanel::PanelInit(std::string_view str) {
    if (!object().isActive()) Panel::PanelInit();
    cautionText->SetText(str);
    object().Show();
}

void CautionPanel::SelfClose() {
    Panel::SelfClose();
    object().Hide();
}

}  // namespace vask
