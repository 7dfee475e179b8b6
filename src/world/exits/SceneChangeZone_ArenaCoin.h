#pragma once

#include "world/exits/MapExit.h"

namespace vask {

/// An exit with a toll in arena coins.
class SceneChangeZone_ArenaCoin : public DirectedExit {
public:
    int needAmount = 0;
    int apperRank = 0;  ///< Below this story rank the exit is not there.

    DERIVED_FIELDS(DirectedExit, needAmount, apperRank)

private:
    void OnHeroEnter() override;
    void OnStart() override { RemoveBelowRank(apperRank); }
};

}  // namespace vask
