#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Someone who will not be getting up.
class DeathNPC : public Component {
public:
    void OnCollisionEnter(SceneObject& other) override;
};

}  // namespace vask
