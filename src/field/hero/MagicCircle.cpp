/*
 * Opens and closes the circle with tweens that share one handle, while each frame turns it
 * further.
 */
#include "field/hero/MagicCircle.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Motions.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kDegreesPerFrame = 1;

}  // namespace

void MagicCircle::CricleInit() {
    // A close still under way must stop here, or its last step would hide the circle just opened.
    seq.Kill();
    Play(BattleSound::Summon);
    object().scale = {};
    object().Show();
    seq = ScaleTo(object(), 1, kOpenSeconds).Eased(Ease::InCubic).Play(this);
}

void MagicCircle::CricleEnd() {
    seq.Kill();
    // The circle stays shown for 0.1 + 0.1 = 0.2 seconds after the call.
    seq = Sequence()
              .Then(ScaleTo(object(), 0, kCloseSeconds).Eased(Ease::InCubic))
              .Wait(kCloseSeconds)
              .Call([this] { object().Hide(); })
              .Play(this);
}

void MagicCircle::OnUpdate() {
    object().rotation += kDegreesPerFrame;
}

}  // namespace vask
