/*
 * Shows the cover opaque at once, holds it for 0.3 seconds, fades it over 0.7 and hides it. A new
 * call kills the running sequence, whose last step would otherwise hide the fresh cover.
 */
#include "shell/hub/SceneChangePanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "engine/ui/Image.h"

namespace vask {
namespace {

constexpr float kHoldSeconds = 0.3f;
constexpr float kFadeSeconds = 0.7f;

}  // namespace

void SceneChangePanel::PlayFadeOut() {
    fadeTween_.Kill();
    panelImage->color.a = 1;
    object().Show();
    fadeTween_ = Sequence()
                     .Wait(kHoldSeconds)
                     .Then(FadeTo(*panelImage, 0, kFadeSeconds))
                     .Call([this] { object().Hide(); })
                     .Play(this);
}

}  // namespace vask
