/*
 * Pulses the text's opacity between 1 and 0, 0.6 seconds each way, until SelfClose kills the
 * endless tween.
 */
#include "shell/dialogs/LoadingPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"

namespace vask {

void LoadingPanel::PanelInit() {
    KillTweens(*loadingText);
    loadingText->color.a = 1;
    FadeTo(*loadingText, 0, 0.6f).Endless(Loop::Yoyo).Play(this);
    object().Show();
}

void LoadingPanel::SelfClose() {
    KillTweens(*loadingText);
    object().Hide();
}

}  // namespace vask
