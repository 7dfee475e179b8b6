#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// The way to the manor's attic, for a hero whose pets have been reborn often enough.
class SceneChangeZone_Map05Ex : public MapExit {
    void OnHeroEnter() override;
};

}  // namespace vask
