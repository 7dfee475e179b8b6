/*
 * Shows and hides an explanation, and keeps SelfClose on the back key's list meanwhile; removal
 * names the same object and method as the addition.
 */
#include "menus/help/PanelDiscPanel.h"

#include "engine/scene/SceneObject.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {

void PanelDiscPanel::PanelInit() {
    AndroidBackKey::AddActionList({this, &PanelDiscPanel::SelfClose});
    Play(SystemSound::Open);
    object().Show();
}

void PanelDiscPanel::SelfClose() {
    object().Hide();
    AndroidBackKey::DeleteActionList({this, &PanelDiscPanel::SelfClose});
}

}  // namespace vask
