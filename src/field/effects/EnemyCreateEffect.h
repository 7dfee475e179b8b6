#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// The picture of a spawn flash. Its parent, which carries the size, is what the pool holds.
class EnemyCreateEffect : public Component {
public:
    OPERATIONS(SelfClose)

    void SelfClose() { object().parent()->Hide(); }
};

}  // namespace vask
