/*
 * Moves its object towards a target in the late update, or looks for one by tag while it has none.
 */
#include "engine/render/CameraFollow.h"

#include <cmath>

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"

namespace vask {

void CameraFollow::Follow(SceneObject& target) {
    target_ = target;
    JumpToTarget();
}

void CameraFollow::JumpToTarget() {
    if (target_) object().SetPosition(target_->position() + offset);
}

void CameraFollow::OnLateUpdate() {
    if (target_) {
        // The exponential keeps the pace independent of frame rate: two half steps close as much
        // of the gap as one whole.
        const float share = 1 - std::exp(-rate * DeltaTime());
        object().SetPosition(Lerp(object().position(), target_->position() + offset, share));
    } else if (SceneObject* found = targetTag.empty() ? nullptr : FindWithTag(targetTag)) {
        Follow(*found);
    }
}

}  // namespace vask
