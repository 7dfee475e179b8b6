#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// A spot in the manor that offers to carry the hero off.
class MapMoveTrap : public MapExit {
public:
    std::string nextMapName;
    int startNum = 0;

    FIELDS(nextMapName, startNum)

private:
    void OnHeroEnter() override;
};

}  // namespace vask
