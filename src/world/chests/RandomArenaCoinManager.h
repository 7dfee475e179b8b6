#pragma once

#include "world/chests/RandomObjSetManager.h"

namespace vask {

/// Puts a random sum of arena coins into a chest, and the chest in a random place.
class RandomArenaCoinManager : public RandomObjSetManager {
public:
    bool isBigWin = false;  ///< It may hold a fortune.

    DERIVED_FIELDS(RandomObjSetManager, isBigWin)

private:
    void OnEnable() override;
};

}  // namespace vask
