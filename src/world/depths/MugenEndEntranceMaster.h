#pragma once

#include <cstdint>
#include <vector>

#include "base/Global.h"
#include "engine/scene/Component.h"

namespace vask {

/// An object of the entrance that is there only for those who have been deep enough.
struct MugenRankShowChecker {
    int64_t needMugenEndRank = 0;
    Ref<SceneObject> showObject;

    FIELDS(needMugenEndRank, showObject)
};

/// Begins a run of the end dungeon, and keeps its depth, which is never saved.
class MugenEndEntranceMaster final : public Component {
public:
    static inline Global<int64_t> STAGE_RANK;  ///< The present floor.
    static inline Global<std::vector<int>> selectedMosnterList;

    std::vector<MugenRankShowChecker> mugenRankShowCheckers;

    FIELDS(mugenRankShowCheckers)

    static int GetAddStageRank();
    static void SelectMonsters();

    /// Goes down by what a cleared floor is worth, and raises the slot's record to match.
    static void ClearFloor();

private:
    void OnStart() override;
};

}  // namespace vask
