/*
 * Ties the camera's follow layer to its target and shakes a separate layer, so the two movements
 * do not disturb each other.
 */
#include "field/hero/CameraRig.h"

#include "engine/render/CameraFollow.h"
#include "engine/tween/Motions.h"
#include "shell/SlotInstance.h"

namespace vask {

void CameraRig::OnCreate() {
    if (BecomeSlotInstance(Instance, *this) && target) followLayer->Follow(*target);
}

void CameraRig::JumpToTarget() {
    followLayer->JumpToTarget();
}

void CameraRig::Shake(float duration, float strength, int vibrato) {
    if (!Instance || !Instance->shakeLayer) return;
    SceneObject& layer = *Instance->shakeLayer;
    // The old shake has to stop before the layer is centred, or it could move it again.
    KillTweens(layer);
    layer.localPosition = {};
    vask::Shake(layer, duration, {.strength = strength, .vibrato = vibrato})
        .OnComplete([&layer] { layer.localPosition = {}; })
        .Play(&layer);
}

}  // namespace vask
