#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// A locked exit, which uses up keys each time.
class SceneChangeZone_Key : public DirectedExit {
public:
    int needKeyNum = -1;  ///< The material that is its key. Below 0 the exit does nothing.
    int useAmount = 1;
    int apperRank = 0;  ///< Below this story rank the exit is not there.

    DERIVED_FIELDS(DirectedExit, needKeyNum, useAmount, apperRank)

private:
    /// Once the keys have been taken.
    virtual void OnUnlocked() { Travel(); }

    void OnHeroEnter() override;
    void OnStart() override { RemoveBelowRank(apperRank); }
};

}  // namespace vask
