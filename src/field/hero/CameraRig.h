#pragma once

#include "engine/scene/Component.h"

namespace vask {

class CameraFollow;

/// Carries the field's camera after the hero, and shakes it. The camera sits under the shake layer, and that under
/// the follow layer.
class CameraRig final : public Component {
public:
    static inline Ref<CameraRig> Instance;

    Ref<CameraFollow> followLayer;
    Ref<SceneObject> shakeLayer;
    Ref<SceneObject> target;

    FIELDS(followLayer, shakeLayer, target)

    /// Replaces the shake that may be running. Without a rig it does nothing.
    static void Shake(float duration, float strength, int vibrato);

    void JumpToTarget();

private:
    void OnCreate() override;
};

}  // namespace vask
