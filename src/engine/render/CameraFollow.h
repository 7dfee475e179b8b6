#pragma once

#include <string>

#include "base/math/Vec2.h"
#include "engine/scene/Component.h"

namespace vask {

/// Eases its object, which carries the camera, after a target. It jumps to a target that is new.
class CameraFollow : public Component {
public:
    std::string targetTag;  ///< While it has no target, it looks for an object with this tag.
    Vec2 offset;
    float rate = 13;  ///< The gap shrinks by a factor of e this many times a second.

    FIELDS(targetTag, offset, rate)

    void Follow(SceneObject& target);
    /// For after a teleport.
    void JumpToTarget();

private:
    void OnLateUpdate() override;

    Ref<SceneObject> target_;
};

}  // namespace vask
