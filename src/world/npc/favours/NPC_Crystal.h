#pragma once

#include "world/npc/NPC_Normal.h"

namespace vask {

/// Gives crystals, once for all the slots together.
class NPC_Crystal : public NPC_Normal {
public:
    int crystalEventNum = 0;

    DERIVED_FIELDS(NPC_Normal, crystalEventNum)

private:
    void TalkCallBack() override;
};

}  // namespace vask
