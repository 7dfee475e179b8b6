#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Tells the player that the game must be updated. There is no way past it, but to the page that tells how, or out.
class StoreKakuninPanel : public Component {
public:
    Ref<SceneObject> storeButton;

    FIELDS(storeButton)
    OPERATIONS(OpenStore, Quit)

    void OpenStore();
    /// Asks whether to quit, as the back key does.
    void Quit();

private:
    void OnEnable() override;
};

}  // namespace vask
