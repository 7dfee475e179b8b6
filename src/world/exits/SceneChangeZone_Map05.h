#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// The manor's gate, where the hero's luck decides the destination.
class SceneChangeZone_Map05 : public MapExit {
public:
    std::string localizeKey;

    FIELDS(localizeKey)

private:
    void OnHeroEnter() override;
};

}  // namespace vask
