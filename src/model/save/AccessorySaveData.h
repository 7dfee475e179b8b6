#pragma once

#include "base/Fields.h"

namespace vask {

/// The level of one accessory, which grows with the kills made while it is worn.
struct AccessorySaveData {
    bool isFab = false;  ///< Favourite.
    int level = 0;       ///< 0: not owned.
    float progress = 0;  ///< Kills towards the next level.
    int need = 0;        ///< Kills that the next level takes.

    FIELDS(isFab, level, progress, need)

    /// Makes it owned, at level 1 or more, with a goal for the next level.
    void EnsureInit(int baseKills);

    /// True when a level was gained. A `levelCap` of 0 or less is no cap.
    bool ApplyKill(float amount, int baseKills, int levelCap);

    float Progress01() const;
};

}  // namespace vask
