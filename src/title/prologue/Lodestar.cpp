/*
 * Runs the breaking of the star once: the hero's entry starts the animation, which calls Shatter
 * for sound and shake and at last Finish, the counterpart of the SomeThingPanelOpen call made at
 * the start.
 */
#include "title/prologue/Lodestar.h"

#include "engine/animation/Animator.h"
#include "field/hero/CameraRig.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr float kShakeSeconds = 0.7f;
constexpr float kShakeStrength = 0.4f;
constexpr int kShakeVibrato = 20;

}  // namespace

void Lodestar::OnTriggerEnter(SceneObject& other) {
    // The tag is tested first, so something other than the hero passing through does not use up
    // the single run.
    if (other.tag != "Hero" || std::exchange(hasBegun_, true)) return;
    Hub().SomeThingPanelOpen();
    Play(SystemSound::Portal);
    object().Get<Animator>()->Play("break");
}

void Lodestar::Shatter() {
    Play(BattleSound::HeavyHit);
    Play(SystemSound::Warp);
    CameraRig::Shake(kShakeSeconds, kShakeStrength, kShakeVibrato);
}

void Lodestar::Finish() {
    Hub().SomeThingPanelClose();
}

}  // namespace vask
