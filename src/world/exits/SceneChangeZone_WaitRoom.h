#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// The door to the pet battles, which the pets of the first preset fight.
class SceneChangeZone_WaitRoom : public MapExit {
    void OnHeroEnter() override;
};

}  // namespace vask
