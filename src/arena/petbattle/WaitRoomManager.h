#pragma once

#include <vector>

#include "base/Global.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// A chest of the waiting room, and the pet-battle rank from which it is there.
struct WairRoomTreasureSet {
    int enablePetBattleRank = 0;
    Ref<SceneObject> treasureBoxObject;

    FIELDS(enablePetBattleRank, treasureBoxObject)
};

/// The waiting room: offers the player's team to other players once in a run, and sets out the prizes of his rank.
class WaitRoomManager : public Component {
public:
    static inline Global<bool> isSend{false};

    std::vector<WairRoomTreasureSet> wairRoomTreasureSets;

    FIELDS(wairRoomTreasureSets)

private:
    void OnStart() override;
};

}  // namespace vask
