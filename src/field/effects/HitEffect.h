#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// Ends a short effect when its animation says so.
class HitEffect : public Component {
public:
    OPERATIONS(SelfClose, SelfDestroy)

    /// For one that is pooled or shown again.
    void SelfClose() { object().Hide(); }
    void SelfDestroy() { Destroy(object()); }
};

}  // namespace vask
