#pragma once

#include "engine/scene/SceneObject.h"

namespace vask {

/// Removes its object as the map loads: for a map maker's markers.
class DestroyObject : public Component {
    void OnCreate() override { Destroy(object()); }
};

}  // namespace vask
