#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Logs the pet team of each preset, in the form the server stores, when the hero enters its area.
class PetLogPutter : public Component {
public:
    void OnTriggerEnter(SceneObject& other) override;
};

}  // namespace vask
