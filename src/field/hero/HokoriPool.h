#pragma once

#include "engine/scene/Component.h"

namespace vask {

class HeroMoveManager;
class Pool;

/// Leaves puffs of dust at the hero's feet while the joystick is held.
class HokoriPool final : public Component {
public:
    Ref<Pool> objectPool;
    Ref<SceneObject> hokoriPos;
    float hokoriTime = 0.1f;  ///< Seconds between two puffs.

    FIELDS(objectPool, hokoriPos, hokoriTime)

    void InitializePool(HeroMoveManager& walker);

private:
    void OnLateUpdate() override;

    Ref<HeroMoveManager> parent;
    float hokoriTimer = 0;
};

}  // namespace vask
