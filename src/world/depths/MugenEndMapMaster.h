#pragma once

#include "world/map/MapMaster.h"

namespace vask {

/// Starts a hall of the end dungeon, whose name carries the floor.
class MugenEndMapMaster final : public MapMaster {
public:
    void ShowMapName() override;

private:
    void OnStart() override;
};

}  // namespace vask
