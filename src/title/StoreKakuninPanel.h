#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Tells the player that the game must be updated. There is no way past it.
class StoreKakuninPanel : public Component {
public:
    Ref<SceneObject> storeButton;

    FIELDS(storeButton)
    OPERATIONS(OpenStore)

    void OpenStore();

private:
    void OnEnable() override;
};

}  // namespace vask
