#pragma once

#include "engine/scene/SceneObject.h"

namespace vask {

/// The star in the lighthouse, which breaks when the hero comes near. Its animation times the scene, and the hero
/// stands and watches until that calls `Finish`.
class Lodestar final : public Component {
public:
    OPERATIONS(Shatter, Finish)

    void OnTriggerEnter(SceneObject& other) override;
    void Shatter();
    void Finish();

private:
    bool hasBegun_ = false;
};

}  // namespace vask
