#pragma once

#include "engine/scene/Component.h"

namespace vask {

/// Lets the accessories that the hero wears grow with every kill.
class AccessoryLevelingManager : public Component {
public:
    void RegisterKillForEquipped();
};

}  // namespace vask
