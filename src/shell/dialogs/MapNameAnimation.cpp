/*
 * Plays the banner as one sequence: it fades in while it moves to its place, holds, fades out and
 * hides itself, 0.4 + 1.8 + 0.4 = 2.6 seconds in all.
 */
#include "shell/dialogs/MapNameAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"

namespace vask {

namespace {

constexpr float kDrop = 40;
constexpr float kFadeSeconds = 0.4f;
constexpr float kHoldSeconds = 1.8f;

}  // namespace

void MapNameAnimation::PanelInit(std::string_view mapName) {
    PanelEnable();
    mapNameText->SetText(mapName);
}

void MapNameAnimation::PanelEnable() {
    object().Show();
    banner->alpha = 0;
    banner->object().localPosition.y = -kDrop;
    // An earlier run must end here, or its last step would hide the banner in the middle of the
    // new one.
    anim.Kill();
    anim = Sequence()
               .Then(ChangeTo(*banner, banner->alpha, 1, kFadeSeconds))
               .Join(MoveYTo(banner->object(), 0, kFadeSeconds).Eased(Ease::OutBack))
               .Wait(kHoldSeconds)
               .Then(ChangeTo(*banner, banner->alpha, 0, kFadeSeconds))
               .Call([this] { SelfClose(); })
               .Play(this);
}

void MapNameAnimation::SelfClose() {
    anim.Kill();
    object().Hide();
}

}  // namespace vask
